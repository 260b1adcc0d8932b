/*
 * Builds a timer that the caller still has to start; `parent` is also the connection's context, so
 * `action` no longer runs once it is destroyed.
 */
#include "controls/minuterie.h"

#include <QTimer>

namespace zr8 {

QTimer* Minuterie(QObject* parent, int intervalleMs, bool unCoup, std::function<void()> action, QAnyStringView nom)
{
    auto* timer = new QTimer(parent);
    if (!nom.isEmpty())
        timer->setObjectName(nom);
    timer->setSingleShot(unCoup);
    timer->setInterval(intervalleMs);
    if (action)
        QObject::connect(timer, &QTimer::timeout, parent, std::move(action));
    return timer;
}

} // namespace zr8

/*
 * Hands the child program to a repeating timer owned by the application object; the timer's lambda
 * holds the child between ticks.
 */
#include "platform/qt/suivi_programme.h"

#include <QCoreApplication>
#include <QTimer>

namespace zr8 {

void watchProgram(std::unique_ptr<ChildProgram> program, std::function<void(std::optional<int>)> ended, int periodMs)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    std::shared_ptr<ChildProgram> child = std::move(program);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, child, ended = std::move(ended)] {
        if (child->running())
            return;
        // Stopped before the handler runs, so a nested event loop there cannot fire this again.
        timer->stop();
        timer->deleteLater();
        if (ended)
            ended(child->wait());
    });
    timer->start(periodMs);
}

} // namespace zr8

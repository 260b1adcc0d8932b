#pragma once
// Waiting in widget tests: the Qt events are processed until the condition holds, at most 10 s.
#include <QCoreApplication>
#include <QElapsedTimer>

namespace zr8::test {

template <class Condition> bool attend(Condition condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

} // namespace zr8::test

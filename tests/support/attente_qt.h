#pragma once
// Waiting in widget tests: the Qt events are processed until the condition holds, at most 10 s.
// Between two passes the thread sleeps a little: a waiting test leaves the processors to the
// threads and programs it waits for instead of spinning on an empty event queue.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace zr8::test {

inline constexpr std::chrono::milliseconds PauseAttente{5};

template <class Condition> bool attend(Condition condition, int millisecondes = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < millisecondes) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(PauseAttente);
    }
    return condition();
}

// Processes the Qt events for that long (late datagrams, timers that must not fire).
inline void laisse(int millisecondes)
{
    attend([] { return false; }, millisecondes);
}

} // namespace zr8::test

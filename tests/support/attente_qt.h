#pragma once
// Waiting in widget tests: the Qt events are processed until the condition holds, at most 10 s.
// Between two passes the thread sleeps a little: a waiting test leaves the processors to the
// threads and programs it waits for instead of spinning on an empty event queue.
#include <QCoreApplication>

#include "tests/support/attente.h"

namespace zr8::test {

template <class Condition> bool attend(Condition condition, int millisecondes = 10000)
{
    const auto passe = [&] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    };
    return condition() || waitUntil(passe, millisecondes);
}

// Processes the Qt events for that long (late datagrams, timers that must not fire).
inline void laisse(int millisecondes)
{
    attend([] { return false; }, millisecondes);
}

} // namespace zr8::test

/*
 * Registers a runner that queues calls on the application object's event loop. Install it from the
 * main thread, whose id is recorded here.
 */
#include "platform/qt/fil_principal_qt.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <thread>

#include "platform/thread.h"

namespace zr8 {

void installeExecutionFilPrincipalQt()
{
    setMainThreadRunner(
        [](std::function<void()> appel) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(appel), Qt::QueuedConnection);
        },
        std::this_thread::get_id());
}

} // namespace zr8

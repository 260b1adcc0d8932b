#pragma once
// Installs the Qt event loop as the main-thread runner of WorkerThread::Synchronize.
// Call on the main thread once the application object exists.
namespace zr8 {
void installeExecutionFilPrincipalQt();
}

/*
 * Stops threads in two passes, so that they wind down side by side.
 */
#include "platform/stop_threads.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/thread.h"

namespace zr8 {

bool stopThreads(const std::vector<WorkerThread*>& threads, int64_t delayMs)
{
    for (WorkerThread* t : threads)
        t->Terminate();
    const int64_t limit = clock().nowMs() + delayMs;
    bool all = true;
    // WaitFor stands left of && so that it still runs after an earlier thread timed out.
    for (WorkerThread* t : threads)
        all = t->WaitFor(std::max<int64_t>(limit - clock().nowMs(), 0)) && all;
    return all;
}

} // namespace zr8

#pragma once
// The end of a program: every thread of a list is asked to stop, then waited for within one
// bounded delay for the whole list, so that no thread outlives the objects it uses.
#include <cstdint>
#include <vector>

namespace zr8 {

class WorkerThread;

// Raises the stop byte of every thread, then waits for all of them within delayMs in all.
// True when every one ended (those never started count as ended).
bool stopThreads(const std::vector<WorkerThread*>& threads, int64_t delayMs);

} // namespace zr8

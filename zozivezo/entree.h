#pragma once
// The entry of the settings program, from the command word to the end of the message loop.
#include <cstdint>
#include <string>
#include <vector>

namespace zr8 {
class WorkerThread;
namespace bus {
class Bus;
}
} // namespace zr8

// Runs the program on the application object that exists already. arguments: the parameters
// after the program name (Windows-1252). Returns the exit status, 0 on every path.
int WinMain(const std::vector<std::string>& arguments);

// Registers the focus message on the bus and keeps its id in the program state.
void EnregistreMessageFocus(zr8::bus::Bus& bus);

// Raises the stop byte and the threads' own, then waits for every thread within delaiMs in all.
// True when all of them ended.
bool ArreteThreads(const std::vector<zr8::WorkerThread*>& threads, int64_t delaiMs);

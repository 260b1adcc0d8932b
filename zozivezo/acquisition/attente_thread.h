#pragma once
// Waits of the acquisition threads: sleeps that end early when the thread is told to stop,
// the program's stop byte, and the bounded stop of a thread before its object is freed.
#include <cstdint>

#include "platform/thread.h"

// Sleeps ms on the process clock in short slices; false when the thread was told to stop.
bool DortSaufArret(const zr8::WorkerThread& thread, int64_t ms);

// FlagFinApplication, read under the data lock.
bool FinApplicationDemandee();

// Raises the thread's stop byte and joins it; each bounded wait that runs out is traced
// and the wait goes on, so the owner never frees what the thread still uses.
void ArreteEtAttend(zr8::WorkerThread& thread, const char* nom);

#pragma once
// The pseudo-random waits that spread the cameras' reconnections. Shared by every acquisition
// thread.
#include <cstdint>

// Seeds the generator with the current time in seconds.
void InitialiseAleatoire();
// A pseudo-random number from 0 to n - 1; 0 when n is 0 or less.
int32_t NombreAleatoire(int32_t n);

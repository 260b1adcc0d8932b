#pragma once
// The entry of the viewer, from the local addresses to the end of the message loop and the
// teardown after it.
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/base/sections_critiques.h"

struct OptionsVisu {
    int64_t AttenteUniqueMs = 1000;       // after asking the other viewers to stop (UNIQUE)
    int64_t DelaiArretThreadsMs = 3000;   // for every thread together at the end
    DelaisVerrous Delais;
};

// Runs the viewer on the application object that exists already. arguments: the parameters
// after the program name (Windows-1252). Returns 0 on every path; a thread that does not stop
// in time makes the process end at once with status 0.
int WinMain(const std::vector<std::string>& arguments, const OptionsVisu& options = {});

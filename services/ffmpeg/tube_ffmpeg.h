#pragma once
// A stand-in's ffmpeg: started from an argument vector (never a shell, the program looked up in
// PATH) with its standard output on a pipe that the stand-in reads.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct TubeFfmpeg {
    int lecture = -1; // the pipe's read end (close-on-exec), to be closed by the caller
    pid_t pid = -1;   // to be collected by the caller
};

// Nothing when the pipe or the program could not be started.
std::optional<TubeFfmpeg> LanceAvecTube(std::vector<std::string> arguments);

/*
 * Starts a program with its standard output on a pipe and gives the caller the read end and the
 * process id.
 */
#include "services/ffmpeg/tube_ffmpeg.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

std::optional<TubeFfmpeg> LanceAvecTube(std::vector<std::string> arguments)
{
    int tube[2];
    if (arguments.empty() || ::pipe2(tube, O_CLOEXEC) != 0)
        return std::nullopt;
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 is not close-on-exec, so the child keeps it as its output while both
    // original ends close at exec.
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    TubeFfmpeg t;
    const bool lance = posix_spawnp(&t.pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    // The parent's write end goes next: left open, it would keep the reader from ever seeing the
    // end of the stream.
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    if (!lance) {
        ::close(tube[0]);
        return std::nullopt;
    }
    t.lecture = tube[0];
    return t;
}

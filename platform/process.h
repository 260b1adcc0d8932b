#pragma once
// Starting other programs: an argument vector, never a shell. A program name loses its ".exe"
// and is looked up beside the executable, then in PATH.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zr8 {

// The program file for a name such as "ZEL_Plaques.exe": <beside>/ZEL_Plaques when it is an
// executable file there (beside: the executable's folder unless given), else the first match
// in PATH. A name holding a path separator is not looked up. nullopt when not found.
std::optional<std::filesystem::path> findProgram(std::string_view name,
                                                 const std::optional<std::filesystem::path>& beside = std::nullopt);

// argv-style pointers to `texts`, ended by a null pointer (valid while `texts` is unchanged).
std::vector<char*> argvPointers(std::vector<std::string>& texts);
// This process's environment, each entry of `extra` ("NAME=value") replacing one of the same name.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra);

// A started program. The object does not end the program when destroyed.
class ChildProgram {
public:
    // Starts program with args (argv[1]...) in workFolder (the current folder when empty),
    // with this process's environment and the `extraEnvironment` entries ("NAME=value").
    // started() is false when it could not be started.
    // With `input`, its standard input reads those bytes, then the end of the file (a small
    // text such as a password: at most MaxInput bytes, so that writing it never waits); without,
    // it shares this process's standard input.
    ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& workFolder = {}, const std::vector<std::string>& extraEnvironment = {},
                 const std::optional<std::string>& input = std::nullopt);
    static constexpr std::size_t MaxInput = 4096;
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Ends it at once (as a forced termination does) and collects it. False when it had ended.
    bool terminate();
    // True while it runs (an ended program is collected here).
    bool running();
    // Waits for it to end: its exit status; nullopt when it was not started, was ended by a
    // signal, or was collected already without its status.
    std::optional<int> wait();
    // Waits at most timeoutMs of real time (as a socket's time-out) for it to end: false while
    // it still runs, true once it has ended (wait() then gives its status at once).
    bool waitFor(int64_t timeoutMs);

private:
    void collect(int status);

    pid_t pid_ = -1;
    bool collected_ = false;
    std::optional<int> exitStatus_;
};

} // namespace zr8

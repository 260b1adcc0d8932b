#pragma once
// A program started by a test, with its standard input and output on pipes.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zr8::test {

class ChildProcess {
public:
    // Starts program with args (argv[1]...); the environment is the test's own.
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    // Closes its input, waits a little for it to end, then kills it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The next line of its output (without the line end); nullopt after timeoutMs or at its end.
    std::optional<std::string> readLine(int timeoutMs);
    // Writes `line` and a line end to its input; false once the input is closed or broken.
    bool writeLine(const std::string& line);
    void closeInput();
    bool signal(int number);
    // Its exit status once it ended within timeoutMs (128 + n after signal n); nullopt otherwise.
    std::optional<int> waitExit(int timeoutMs);

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    std::optional<int> status_;
};

} // namespace zr8::test

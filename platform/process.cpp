/*
 * Starts programs with posix_spawn and follows each one to its end. The ChildProgram constructor
 * does the whole start, input included; later calls only wait, collect or kill. Two fields carry
 * the state between them: pid_ stays -1 unless the start succeeded, and collected_ is set once the
 * process has been reaped or can no longer be. Every waitpid and kill comes after a check of both,
 * since the system may give a reaped pid to another process.
 */
#include "platform/process.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace zr8 {

namespace {

// How often a bounded wait looks whether the program has ended.
constexpr int64_t PasAttenteMs = 10;

bool executableFile(const fs::path& file)
{
    std::error_code ec;
    // Folders usually carry the execute permission too, so the file type is tested as well.
    return fs::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0;
}

fs::path executableFolder()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::string withoutExe(std::string_view name)
{
    std::string text(name);
    // A name that is only ".exe" is kept whole, so stripping never leaves an empty name.
    if (text.size() > 4) {
        std::string tail = text.substr(text.size() - 4);
        for (char& c : tail)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (tail == ".exe")
            text.resize(text.size() - 4);
    }
    return text;
}

} // namespace

std::vector<char*> argvPointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& t : texts)
        result.push_back(t.data());
    result.push_back(nullptr);
    return result;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& extra)
{
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        // The name keeps its "=", so an extra "PATH=x" does not replace "PATHEXT=y". An entry
        // without "=" gives an empty name, because npos + 1 is 0, and is always kept.
        const std::string_view name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& x : extra)
            replaced = replaced || (!name.empty() && x.compare(0, name.size(), name) == 0);
        if (!replaced)
            entries.emplace_back(entry);
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

std::optional<fs::path> findProgram(std::string_view name, const std::optional<fs::path>& beside)
{
    std::string bare = withoutExe(name);
    if (bare.empty() || bare.find('/') != std::string::npos || bare.find('\\') != std::string::npos)
        return std::nullopt;
    fs::path here = (beside ? *beside : executableFolder()) / bare;
    if (executableFile(here))
        return here;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        size_t colon = folders.find(':');
        std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        if (folder.empty())
            continue; // an empty entry would mean the current folder, which is never searched
        fs::path candidate = fs::path(folder) / bare;
        if (executableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

namespace {

// Both ends of a local stream socket, closed on exec: end 0 becomes the child's standard input.
// A stream socket rather than a pipe: a child that ends without reading gives an error to the
// write, not SIGPIPE.
struct EntreeEnfant {
    int fds[2] = {-1, -1};
    explicit EntreeEnfant(bool voulue)
    {
        // With both ends at -1 the destructor closes nothing and the constructor of ChildProgram
        // can see the failure.
        if (voulue && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
            fds[0] = fds[1] = -1;
    }
    ~EntreeEnfant()
    {
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    // Hands the bytes to the child (they fit in the socket's buffer) and ends its input.
    void envoie(const std::string& octets)
    {
        ::close(fds[0]);
        // Marked as closed so that the destructor does not close the number again. With this
        // process's copy gone, sending fails once the child has ended. The child sees the end of
        // its input when the destructor closes the other end.
        fds[0] = -1;
        std::size_t fait = 0;
        while (fait < octets.size()) {
            // MSG_DONTWAIT turns a full buffer into an error, and MSG_NOSIGNAL does the same for a
            // child already gone; either one ends the loop with the remaining bytes unsent.
            const ssize_t n = ::send(fds[1], octets.data() + fait, octets.size() - fait, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            fait += std::size_t(n);
        }
    }
};

} // namespace

ChildProgram::ChildProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& workFolder,
                           const std::vector<std::string>& extraEnvironment, const std::optional<std::string>& input)
{
    // Each early return leaves pid_ at -1, which is how started() reports the failure.
    if (input && input->size() > MaxInput)
        return;
    // Close-on-exec matters here: a child holding its own copy of the sending end would never
    // reach the end of its input.
    EntreeEnfant entree(input.has_value());
    if (input && entree.fds[0] < 0)
        return;
    std::vector<std::string> texts;
    texts.push_back(program.filename().string());
    texts.insert(texts.end(), args.begin(), args.end());
    // argv and envp point into texts and entries, so neither vector may change before the spawn.
    std::vector<char*> argv = argvPointers(texts);
    std::vector<std::string> entries = environmentWith(extraEnvironment);
    std::vector<char*> envp = argvPointers(entries);
    // The program is named by an absolute path: the working folder changes before it starts.
    std::error_code ec;
    const fs::path file = fs::absolute(program, ec);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
    // The duplicate made on standard input does not inherit close-on-exec, so it survives into the
    // new program.
    if (input)
        posix_spawn_file_actions_adddup2(&actions, entree.fds[0], STDIN_FILENO);
    // It starts with no blocked signal and every signal at its default action.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without these flags the mask and the default-signal set above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    // posix_spawn returns an error number rather than setting errno; on failure pid_ is left at
    // -1.
    if (!ec && posix_spawn(&pid, file.c_str(), &actions, &attributes, argv.data(), envp.data()) == 0)
        pid_ = pid;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (input && pid_ > 0)
        entree.envoie(*input);
}

ChildProgram::~ChildProgram()
{
    // Collects it if it has ended already; a running program is left running.
    running();
}

bool ChildProgram::running()
{
    if (pid_ <= 0 || collected_)
        return false;
    int status = 0;
    // WNOHANG returns 0 while the child runs. A negative result means there is nothing left to
    // collect, so the child counts as ended, with no status.
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_)
        collect(status);
    else if (r < 0)
        collected_ = true;
    return !collected_;
}

void ChildProgram::collect(int status)
{
    collected_ = true;
    // A child ended by a signal leaves exitStatus_ empty, which wait() returns as nullopt.
    if (WIFEXITED(status))
        exitStatus_ = WEXITSTATUS(status);
}

std::optional<int> ChildProgram::wait()
{
    if (pid_ <= 0)
        return std::nullopt;
    if (!collected_) {
        int status = 0;
        pid_t r;
        // A signal handled by this process can interrupt the wait, which is then taken up again.
        while ((r = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
        }
        if (r == pid_)
            collect(status);
        else
            collected_ = true;
    }
    return exitStatus_;
}

bool ChildProgram::waitFor(int64_t timeoutMs)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The child is looked at before the deadline, so a timeout of 0 still polls once. The sleep
    // can overshoot: with 25 ms the looks fall near 0, 10, 20 and 30 ms.
    while (running()) {
        if (std::chrono::steady_clock::now() >= fin)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(PasAttenteMs));
    }
    return true;
}

bool ChildProgram::terminate()
{
    // A child that ended but was not yet collected is reaped here. One that ends just after this
    // check keeps its pid until the waitpid below, so the signal cannot reach another process.
    if (!running())
        return false;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // The status of the killed child is not kept, so a later wait() returns nullopt.
    collected_ = true;
    return true;
}

} // namespace zr8

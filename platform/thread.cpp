#include "platform/thread.h"

#include "platform/clock.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <exception>
#include <map>
#include <memory>

namespace zr8 {

namespace {

std::mutex runnerMutex;
MainThreadRunner mainRunner;
std::thread::id mainThreadId;

// The longest name the kernel keeps for a thread, without its NUL.
constexpr std::size_t LongueurNomThread = 15;
// How often a waiting Synchronize looks at the stop byte.
constexpr auto RegardArret = std::chrono::milliseconds(20);

// Threads started and not finished, by name.
std::mutex runningMutex;
std::map<std::string, int, std::less<>> runningByName;

void countRunning(const std::string& name, int change)
{
    std::lock_guard<std::mutex> lock(runningMutex);
    if ((runningByName[name] += change) == 0)
        runningByName.erase(name);
}

// One call handed to the main thread: it runs only if the worker still waits for it.
struct CallToMain {
    std::mutex mutex;
    std::condition_variable signal;
    bool running = false;
    bool done = false;
    bool abandoned = false;
    std::exception_ptr error;
};

} // namespace

void setMainThreadRunner(MainThreadRunner runner, std::thread::id mainThread)
{
    std::lock_guard<std::mutex> lock(runnerMutex);
    mainRunner = std::move(runner);
    mainThreadId = mainThread;
}

WorkerThread::WorkerThread() : wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

void WorkerThread::Wake()
{
    const uint64_t one = 1;
    if (wakeFd_ >= 0 && ::write(wakeFd_, &one, sizeof one) < 0) {
        // The counter is already pending: the wake is recorded.
    }
}

namespace {

bool ScriptedClock(Clock& clock)
{
    return dynamic_cast<SystemClock*>(&clock) == nullptr;
}

int PollMs(int64_t ms)
{
    return static_cast<int>(std::clamp<int64_t>(ms, 0, std::numeric_limits<int>::max()));
}

} // namespace

// Polls the wake and, when fd >= 0, fd; the wake is consumed only when fd is not ready.
int WorkerThread::WaitReadableWake(int fd, Clock& clock, int64_t timeoutMs, int64_t pollMs)
{
    if (fd < 0)
        return -1;
    if (ScriptedClock(clock)) {
        pollfd one{fd, POLLIN, 0};
        return ::poll(&one, 1, PollMs(pollMs)) > 0 ? 1 : 0;
    }
    pollfd both[2] = {{fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    if (Terminated() || ::poll(both, 2, PollMs(timeoutMs)) <= 0)
        return 0;
    if (both[0].revents != 0)
        return 1;
    uint64_t count = 0;
    if (::read(wakeFd_, &count, sizeof count) < 0) {
        // Another wait consumed it.
    }
    return 0;
}

void WorkerThread::WaitWake(Clock& clock, int64_t timeoutMs, int64_t pollMs)
{
    if (ScriptedClock(clock)) {
        clock.sleepMs(pollMs);
        return;
    }
    pollfd wake{wakeFd_, POLLIN, 0};
    if (!Terminated() && ::poll(&wake, 1, PollMs(timeoutMs)) > 0) {
        uint64_t count = 0;
        if (::read(wakeFd_, &count, sizeof count) < 0) {
            // Another wait consumed it.
        }
    }
}

WorkerThread::~WorkerThread()
{
    // Owners stop and wait with a bounded wait before destroying; this is the last resort.
    Terminate();
    if (thread_.joinable())
        thread_.join();
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

void WorkerThread::Start()
{
    if (started_)
        return;
    started_ = true;
    countRunning(name_, 1);
    thread_ = std::thread([this] { run(); });
}

void WorkerThread::run()
{
    if (!name_.empty())
        pthread_setname_np(pthread_self(), name_.substr(0, LongueurNomThread).c_str());
    try {
        Execute();
    } catch (...) {
        // No exception leaves a thread loop.
    }
    countRunning(name_, -1);
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    finishedSignal_.notify_all();
}

bool WorkerThread::Finished() const
{
    if (!started_)
        return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

bool WorkerThread::WaitFor(int64_t timeoutMs)
{
    if (!started_)
        return true;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!finishedSignal_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return finished_; }))
            return false;
    }
    if (thread_.joinable())
        thread_.join();
    return true;
}

int WorkerThread::Running()
{
    std::lock_guard<std::mutex> lock(runningMutex);
    int total = 0;
    for (const auto& [name, count] : runningByName)
        total += count;
    return total;
}

int WorkerThread::Running(std::string_view name)
{
    std::lock_guard<std::mutex> lock(runningMutex);
    const auto found = runningByName.find(name);
    return found == runningByName.end() ? 0 : found->second;
}

void WorkerThread::Synchronize(const std::function<void()>& call)
{
    if (Terminated())
        return;
    MainThreadRunner runner;
    {
        std::lock_guard<std::mutex> lock(runnerMutex);
        if (mainRunner && std::this_thread::get_id() != mainThreadId)
            runner = mainRunner;
    }
    if (!runner) {
        call();
        return;
    }
    auto state = std::make_shared<CallToMain>();
    runner([state, call] {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->abandoned)
                return;
            state->running = true;
        }
        try {
            call();
        } catch (...) {
            state->error = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(state->mutex);
        state->done = true;
        state->signal.notify_all();
    });
    std::unique_lock<std::mutex> lock(state->mutex);
    while (!state->done) {
        if (!state->running && Terminated()) {
            state->abandoned = true;
            return;
        }
        state->signal.wait_for(lock, RegardArret);
    }
    if (state->error)
        std::rethrow_exception(state->error);
}

} // namespace zr8

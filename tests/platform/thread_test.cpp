/*
 * Runs small threads derived from zr8::WorkerThread to check how they start, stop, wait, wake,
 * take a name and hand calls to the main thread. Apart from the one that throws, they loop until
 * Terminated() and leave what they saw in members that the test waits on or reads once the thread
 * has ended. In the Synchronize tests a FileFilPrincipal is made before the worker and holds the
 * calls until ExecuteTout() runs them. The destructors of the looping threads stop and wait for
 * the thread themselves.
 */
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/thread.h"
#include "platform/clock.h"
#include "support/fake_clock.h"
#include "support/file_fil_principal.h"

namespace {

class Boucle final : public zr8::WorkerThread {
public:
    std::atomic<int> tours{0};
    // The stop belongs in this destructor: Execute() uses tours, which no longer exists when the
    // base class destructor runs.
    ~Boucle() override { Terminate(); WaitFor(1000); }

protected:
    void Execute() override
    {
        while (!Terminated()) {
            ++tours;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

class Lanceuse final : public zr8::WorkerThread {
protected:
    // An int is no std::exception, so only a catch-all handler stops it. An exception that left
    // the thread would end the whole program.
    void Execute() override { throw 42; }
};

} // namespace

TEST(WorkerThread, StopsOnTheStopByte)
{
    Boucle b;
    b.Start();
    // Three turns show that the loop is really running, so the false from WaitFor(10) below means
    // "still busy" and not "never started".
    while (b.tours.load() < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(b.Finished());
    EXPECT_FALSE(b.WaitFor(10));
    b.Terminate();
    EXPECT_TRUE(b.WaitFor(1000));
    EXPECT_TRUE(b.Finished());
}

TEST(WorkerThread, AnExceptionEndsTheLoopQuietly)
{
    Lanceuse l;
    l.Start();
    EXPECT_TRUE(l.WaitFor(1000));
}

namespace {

class Synchronisee final : public zr8::WorkerThread {
public:
    std::atomic<int> appels{0};
    // Set only after Synchronize has returned, so it tells whether the worker is still held there.
    std::atomic<bool> revenu{false};
    ~Synchronisee() override { Terminate(); WaitFor(1000); }

protected:
    void Execute() override
    {
        Synchronize([this] { ++appels; });
        revenu = true;
        while (!Terminated())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

class Nommee final : public zr8::WorkerThread {
public:
    // A plain string without a lock: the test reads it only after WaitFor() has reported the end
    // of the thread.
    std::string nomVu;
    ~Nommee() override { Terminate(); WaitFor(1000); }

protected:
    void Execute() override
    {
        char nom[32] = {};
        pthread_getname_np(pthread_self(), nom, sizeof nom);
        nomVu = nom;
        while (!Terminated())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

} // namespace

TEST(WorkerThread, SynchronizeRunsTheCallOnTheMainThread)
{
    zr8::test::FileFilPrincipal principal;
    Synchronisee s;
    s.Start();
    // Once the call is in the queue the worker can only be waiting for it, since nothing runs the
    // queue before ExecuteTout().
    while (principal.Attente() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(s.revenu.load()) << "the worker waits for its call";
    principal.ExecuteTout();
    while (!s.revenu.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(s.appels.load(), 1);
}

// A main thread that stops a worker waiting in Synchronize, without running its queue, gets the
// worker back; the call handed over is dropped and never runs afterwards.
TEST(WorkerThread, AStoppedWorkerLeavesSynchronizeWithoutItsCall)
{
    zr8::test::FileFilPrincipal principal;
    Synchronisee s;
    s.Start();
    while (principal.Attente() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s.Terminate();
    EXPECT_TRUE(s.WaitFor(5000));
    principal.ExecuteTout();
    EXPECT_EQ(s.appels.load(), 0);
}

TEST(WorkerThread, NoCallOnceStopped)
{
    zr8::test::FileFilPrincipal principal;
    Synchronisee s;
    // The stop is given before the start and must survive it: Execute() then goes through
    // Synchronize without queuing its call.
    s.Terminate();
    s.Start();
    EXPECT_TRUE(s.WaitFor(5000));
    EXPECT_EQ(principal.Attente(), 0u);
    EXPECT_EQ(s.appels.load(), 0);
}

TEST(WorkerThread, NamedAndCountedWhileItRuns)
{
    // Other threads may be running already, so the totals are compared with this count.
    const int avant = zr8::WorkerThread::Running();
    Nommee n;
    n.SetName("TH_TransportClient");
    n.Start();
    // Checked straight after Start(), with no wait: the thread must be counted by the time Start()
    // returns. The count goes by the full name of 18 characters, not by the one the kernel cuts.
    EXPECT_EQ(zr8::WorkerThread::Running("TH_TransportClient"), 1);
    EXPECT_EQ(zr8::WorkerThread::Running(), avant + 1);
    n.Terminate();
    ASSERT_TRUE(n.WaitFor(5000));
    EXPECT_EQ(n.nomVu, "TH_TransportCli") << "the kernel keeps 15 characters";
    EXPECT_EQ(zr8::WorkerThread::Running("TH_TransportClient"), 0);
    EXPECT_EQ(zr8::WorkerThread::Running(), avant);
}

namespace {

// Waits for its wake-ups on the system clock with a bound no test reaches, counting them; the
// test waits on `signal` for each one.
class Reveillee final : public zr8::WorkerThread {
public:
    std::mutex mutex;
    std::condition_variable signal;
    int reveils = 0;
    // To be set before Start(), as the thread reads it without a lock.
    zr8::Clock* horloge = &zr8::clock();
    ~Reveillee() override
    {
        Terminate();
        WaitFor(1000);
    }
    void AttendReveils(int n)
    {
        std::unique_lock verrou(mutex);
        signal.wait(verrou, [&] { return reveils >= n; });
    }

protected:
    void Execute() override
    {
        while (!Terminated()) {
            // The bound is an hour, so on the system clock only a wake or the stop ends the wait.
            // The 7 is the poll, in milliseconds, slept on a scripted clock.
            WaitWake(*horloge, 3'600'000, 7);
            std::lock_guard verrou(mutex);
            ++reveils;
            signal.notify_all();
        }
    }
};

} // namespace

TEST(WorkerThread, WaitWakeEndsOnWakeEvenOneThatCameBeforeTheWait)
{
    Reveillee r;
    r.Wake(); // before the thread waits at all: its first wait ends at once
    r.Start();
    // Waiting for each wake-up before the next Wake() keeps the two from merging into one.
    r.AttendReveils(1);
    r.Wake();
    r.AttendReveils(2);
    r.Terminate(); // the stop byte ends the wait too
    EXPECT_TRUE(r.WaitFor(60'000));
}

TEST(WorkerThread, WaitWakeOnAScriptedClockSleepsThePollOnIt)
{
    zr8::test::FakeClock horloge;
    const int64_t debut = horloge.nowMs();
    Reveillee r;
    r.horloge = &horloge;
    r.Start();
    r.AttendReveils(3);
    r.Terminate();
    EXPECT_TRUE(r.WaitFor(60'000));
    EXPECT_EQ((horloge.nowMs() - debut) % 7, 0) << "only polls of 7 ms were slept";
    // Three wake-ups came without any Wake(), each after at least one poll of 7 ms: 21 ms or more.
    EXPECT_GE(horloge.nowMs() - debut, 3 * 7);
}

namespace {

// Waits on a pipe's reading end and its wake, with a bound no test reaches: records each answer
// (a byte read for 1), and the test waits on `signal` for them.
class LectureReveillee final : public zr8::WorkerThread {
public:
    int tube[2] = {-1, -1};
    std::mutex mutex;
    std::condition_variable signal;
    std::vector<int> reponses;

    // EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    LectureReveillee() { EXPECT_EQ(::pipe(tube), 0); }
    ~LectureReveillee() override
    {
        Terminate();
        // The pipe is closed only after this wait, so that the thread does not wait on a closed
        // descriptor.
        WaitFor(60'000);
        ::close(tube[0]);
        ::close(tube[1]);
    }
    void Ecrit() { ASSERT_EQ(::write(tube[1], "x", 1), 1); }
    std::vector<int> Attend(std::size_t n)
    {
        std::unique_lock verrou(mutex);
        signal.wait(verrou, [&] { return reponses.size() >= n; });
        // The copy is made under the lock, so the caller can compare it while the thread goes on
        // adding.
        return reponses;
    }

protected:
    void Execute() override
    {
        while (!Terminated()) {
            const int r = WaitReadableWake(tube[0], zr8::clock(), 3'600'000, 1);
            char octet = 0;
            // The byte has to be taken out: left in the pipe, it would make every later wait
            // answer 1 at once.
            if (r == 1 && ::read(tube[0], &octet, 1) != 1)
                return;
            std::lock_guard verrou(mutex);
            reponses.push_back(r);
            signal.notify_all();
        }
    }
};

} // namespace

TEST(WorkerThread, WaitReadableWakeEndsOnBytesOnAWakeAndOnTheStop)
{
    LectureReveillee l;
    l.Ecrit();
    l.Wake(); // both came before the wait: the bytes first, the wake stays for the next wait
    l.Start();
    // 1 stands for bytes and 0 for a wake. The second answer shows that the wake was kept while
    // the bytes were served.
    EXPECT_EQ(l.Attend(2), (std::vector<int>{1, 0}));
    l.Ecrit();
    EXPECT_EQ(l.Attend(3), (std::vector<int>{1, 0, 1}));
    l.Wake();
    EXPECT_EQ(l.Attend(4), (std::vector<int>{1, 0, 1, 0}));
    l.Terminate();
    EXPECT_TRUE(l.WaitFor(60'000)) << "the stop byte ends the wait";
}

/*
 * Checks a named lock that a thread can take several times and that only its holder can release.
 * The tests cover a try that runs out of time, a patient wait that reports each timeout and goes
 * on, and exclusion between four threads. Helper threads are joined before the final checks, so
 * what they wrote can then be read plainly.
 */
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "platform/timed_lock.h"

using zr8::TimedLock;

TEST(TimedLock, IsRecursiveAndRefusesReleaseByAnotherThread)
{
    TimedLock lock("l");
    ASSERT_TRUE(lock.tryLockFor(10));
    ASSERT_TRUE(lock.tryLockFor(10));
    // Starts as true, so that the false can only come from unlock() in the other thread.
    bool releasedElsewhere = true;
    std::thread([&] { releasedElsewhere = lock.unlock(); }).join();
    EXPECT_FALSE(releasedElsewhere);
    // Two takes need two releases: the lock is still held after this one, and a third release is
    // refused.
    EXPECT_TRUE(lock.unlock());
    EXPECT_TRUE(lock.heldByCurrentThread());
    EXPECT_TRUE(lock.unlock());
    EXPECT_FALSE(lock.heldByCurrentThread());
    EXPECT_FALSE(lock.unlock());
}

TEST(TimedLock, TimeoutIsReportedAndTheWaitGoesOn)
{
    TimedLock lock("apercu");
    ASSERT_TRUE(lock.tryLockFor(0));
    std::atomic<int> timeouts{0};
    std::atomic<bool> acquired{false};
    std::thread waiter([&] {
        EXPECT_FALSE(lock.tryLockFor(20));
        lock.lockPatiently(20, [&](const std::string& name) {
            EXPECT_EQ(name, "apercu");
            ++timeouts;
        });
        acquired = true;
        lock.unlock();
    });
    // Two reports of 20 ms each prove that the wait resumed after the first. The lock is released
    // only then, so acquired must still be false.
    while (timeouts.load() < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(acquired.load());
    lock.unlock();
    waiter.join();
    EXPECT_TRUE(acquired.load());
}

TEST(TimedLock, GuardedWorkNeverOverlaps)
{
    TimedLock lock("l");
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    // A plain int on purpose: the lock alone protects it, and lost increments would leave it below
    // 4 x 2000.
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                // The bound of 1 ms can run out under contention, and the guard must still hold
                // the lock before the work begins.
                zr8::TimedLockGuard guard(lock, 1);
                if (inside.fetch_add(1) != 0)
                    ++overlaps;
                ++counter;
                inside.fetch_sub(1);
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(counter, 8000);
}

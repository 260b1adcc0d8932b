#include <atomic>
#include <gtest/gtest.h>

#include "platform/thread.h"

namespace {

class Boucle final : public zr8::WorkerThread {
public:
    std::atomic<int> tours{0};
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
    void Execute() override { throw 42; }
};

} // namespace

TEST(WorkerThread, StopsOnTheStopByte)
{
    Boucle b;
    b.Start();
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

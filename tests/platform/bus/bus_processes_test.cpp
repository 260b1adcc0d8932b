// The bus between real processes: listeners are separate programs (bus_peer).
#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>

#include "platform/bus/bus.h"
#include "tests/support/process/child_process.h"
#include "tests/support/temp_folder.h"

using namespace zr8::bus;
using zr8::test::ChildProcess;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;

namespace {

// Runs bus_peer programs as listeners, posts to them from a Bus in the test process and checks the
// lines they print against the sender's counters. listener() returns once the child has printed
// "ready", so a message posted afterwards finds its endpoint open. Where a message must be
// dropped, a "Mark" is posted after it: Mark arriving as the next line proves the drop without
// waiting for a timeout. The later tests stop or kill a listener and check that the others still
// get every message in order.
constexpr int WaitMs = 10000;

class BusProcesses : public ::testing::Test {
protected:
    TempFolder folder;
    // Must stay below folder: members are initialised in the order they are declared, and this one
    // uses the folder's path.
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (folder / "run").string()};

    // A listener process; returns once its endpoint is open.
    std::unique_ptr<ChildProcess> listener(const std::vector<std::string>& args)
    {
        auto child = std::make_unique<ChildProcess>(std::string(ZR8_TEST_BIN_DIR) + "/zr8_bus_peer", args);
        auto ready = child->readLine(WaitMs);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
        EXPECT_TRUE(ready && ready->rfind("ready ", 0) == 0);
        return child;
    }

    static Options patient()
    {
        // Long enough that a busy machine never makes a running receiver look stuck.
        Options options;
        options.fullPeerWaitMs = 5000;
        return options;
    }
};

} // namespace

TEST_F(BusProcesses, ABroadcastReachesEveryProcessAndTheSender)
{
    auto a = listener({"QuelvoZr8WM_RELOAD"});
    auto b = listener({"QuelvoZr8WM_RELOAD"});
    Bus bus;
    MessageId reload = bus.registerName("QuelvoZr8WM_RELOAD");
    ASSERT_TRUE(bus.openEndpoint());
    // Three deliveries: a, b and the sender's own endpoint. 4000000000 is above the signed 32-bit
    // maximum, so it shows that lParam stays unsigned all the way.
    EXPECT_EQ(bus.post(reload, 3, 4000000000u), 3);
    EXPECT_EQ(a->readLine(WaitMs), "QuelvoZr8WM_RELOAD 3 4000000000");
    EXPECT_EQ(b->readLine(WaitMs), "QuelvoZr8WM_RELOAD 3 4000000000");
    pollfd p{bus.notifyFd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, WaitMs), 1);
    auto own = bus.take();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->id, reload);
}

TEST_F(BusProcesses, ABareIdReachesOnlyProcessesWhoseTableNamesIt)
{
    auto withName = listener({"--table", "QuelvoZr8WM_DISPATCH_AL", "Mark"});
    // Has the same fallback table as the other listener, but does not register the name that table
    // gives to 49697.
    auto withoutName = listener({"--table", "QuelvoZr8WM_RELOAD", "Mark"});
    Bus bus; // no table: 49697 has no name here and travels as "#49697"
    bus.post(49697, 2, 7);
    bus.post(bus.registerName("Mark"), 0, 0);
    EXPECT_EQ(withName->readLine(WaitMs), "QuelvoZr8WM_DISPATCH_AL 2 7");
    EXPECT_EQ(withName->readLine(WaitMs), "Mark 0 0");
    EXPECT_EQ(withoutName->readLine(WaitMs), "Mark 0 0") << "the bare id was dropped";
}

TEST_F(BusProcesses, ANameTheReceiverDidNotRegisterIsDropped)
{
    auto receiver = listener({"Mark"});
    // Posts without opening an endpoint; only receiving needs one.
    Bus bus;
    bus.post(bus.registerName("QuelvoZr8WM_FIN_DE_VISU"), 1, 1);
    bus.post(bus.registerName("Mark"), 2, 2);
    EXPECT_EQ(receiver->readLine(WaitMs), "Mark 2 2");
}

TEST_F(BusProcesses, AKilledProcessLeavesAStaleEndpointThatTheNextBroadcastRemoves)
{
    auto victim = listener({"Mark"});
    auto survivor = listener({"Mark"});
    // SIGKILL cannot be caught, so the victim gets no chance to remove its endpoint file.
    ASSERT_TRUE(victim->signal(SIGKILL));
    // Until the process is really gone its socket could still accept the message.
    ASSERT_TRUE(victim->waitExit(WaitMs));
    Bus bus;
    // The default-built iterator marks the end, so this counts the folder's entries: one per
    // listener, none for this Bus, which has no endpoint.
    size_t before = std::distance(std::filesystem::directory_iterator(bus.folder()), {});
    EXPECT_EQ(before, 2u) << "the killed process could not remove its file";
    EXPECT_EQ(bus.post(bus.registerName("Mark"), 1, 1), 1);
    EXPECT_EQ(survivor->readLine(WaitMs), "Mark 1 1");
    EXPECT_EQ(bus.senderStats().staleRemoved, 1u);
    size_t after = std::distance(std::filesystem::directory_iterator(bus.folder()), {});
    EXPECT_EQ(after, 1u);
}

TEST_F(BusProcesses, AStoppedReceiverCostsOneBoundedWaitAndLosesNothingForTheOthers)
{
    auto stopped = listener({"Mark"});
    auto running = listener({"Mark"});
    // A stopped process keeps its socket open but reads nothing, so messages pile up until the
    // socket is full.
    ASSERT_TRUE(stopped->signal(SIGSTOP));
    Options options = patient();
    // This wait is sure to run out in full, so it is shorter than the patient 5 seconds.
    options.fullPeerWaitMs = 1000;
    Bus bus({}, options);
    MessageId mark = bus.registerName("Mark");
    // Must exceed what the stopped listener's socket can hold, or no post would ever have to wait.
    constexpr uint32_t Count = 2000;
    // Reads while the posts go on; otherwise the running listener could block on a full output
    // pipe and look stuck as well.
    auto received = std::async(std::launch::async, [&] {
        uint32_t inOrder = 0;
        for (uint32_t i = 0; i < Count; ++i)
            if (running->readLine(WaitMs) == "Mark " + std::to_string(i) + " 0")
                ++inOrder;
        return inOrder;
    });
    for (uint32_t i = 0; i < Count; ++i)
        bus.post(mark, i, 0);
    EXPECT_EQ(received.get(), Count);
    SenderStats stats = bus.senderStats();
    EXPECT_EQ(stats.timedOut, 1u) << "one wait, then the stuck peer is skipped";
    EXPECT_GT(stats.skipped, 0u);
    // Each post has one outcome per listener, so 2000 posts to two listeners make 4000.
    EXPECT_EQ(stats.delivered + stats.timedOut + stats.skipped, 2 * Count);

    // Once it runs again it first gives back what its socket held, then takes new messages.
    ASSERT_TRUE(stopped->signal(SIGCONT));
    bool marked = false;
    for (int round = 0; round < 50 && !marked; ++round) {
        // Posted again each round, since the listener may still be skipped or have a full socket.
        // The lParam of 1 sets it apart from the earlier messages, which carry 0.
        bus.post(mark, 999999, 1);
        while (auto line = stopped->readLine(200)) {
            if (*line == "Mark 999999 1") {
                marked = true;
                break;
            }
        }
    }
    EXPECT_TRUE(marked);
    // Still the single wait from before: catching up cost no second one.
    EXPECT_EQ(bus.senderStats().timedOut, 1u);
}

TEST_F(BusProcesses, ABurstOfTenThousandMessagesLosesNoneWhileReceiversRun)
{
    auto a = listener({"Mark"});
    auto b = listener({"Mark"});
    Bus bus({}, patient());
    MessageId mark = bus.registerName("Mark");
    ASSERT_TRUE(bus.openEndpoint());
    constexpr uint32_t Count = 10000;
    auto reader = [&](ChildProcess& child) {
        return std::async(std::launch::async, [&child] {
            uint32_t inOrder = 0;
            for (uint32_t i = 0; i < Count; ++i)
                if (child.readLine(WaitMs) == "Mark " + std::to_string(i) + " 0")
                    ++inOrder;
            return inOrder;
        });
    };
    auto fromA = reader(*a);
    auto fromB = reader(*b);
    for (uint32_t i = 0; i < Count; ++i)
        bus.post(mark, i, 0);
    uint32_t own = 0;
    // The sender's own copies are read only after the last post, so up to 10,000 of them have to
    // be kept until then. One lost message would shift all later ones and leave own below Count.
    for (uint32_t i = 0; i < Count; ++i) {
        pollfd p{bus.notifyFd(), POLLIN, 0};
        ::poll(&p, 1, WaitMs);
        auto m = bus.take();
        if (m && m->wParam == i)
            ++own;
    }
    EXPECT_EQ(fromA.get(), Count);
    EXPECT_EQ(fromB.get(), Count);
    EXPECT_EQ(own, Count);
    SenderStats stats = bus.senderStats();
    EXPECT_EQ(stats.timedOut + stats.skipped, 0u);
    // Two listeners and the sender itself: 3 * 10,000 = 30,000.
    EXPECT_EQ(stats.delivered, 3 * Count);
}

TEST_F(BusProcesses, AProcessKilledDuringABurstCostsOneTraceLineAndNoMessageOfTheOthers)
{
    auto victim = listener({"Mark"});
    auto survivor = listener({"Mark"});
    std::vector<std::string> traces;
    Options options = patient();
    // Holds a reference to traces, which is declared before bus and so outlives it.
    options.trace = [&traces](const std::string& line) { traces.push_back(line); };
    Bus bus({}, options);
    MessageId mark = bus.registerName("Mark");
    constexpr uint32_t Count = 1000;
    std::vector<std::string> expected;
    for (uint32_t i = 0; i < Count; ++i)
        expected.push_back("Mark " + std::to_string(i) + " 0");
    auto received = std::async(std::launch::async, [&] {
        std::vector<std::string> lines;
        while (lines.size() < Count) {
            auto line = survivor->readLine(WaitMs);
            // A missing line ends the reading, so a loss shows as a shorter list instead of a test
            // that hangs.
            if (!line)
                break;
            lines.push_back(*line);
        }
        return lines;
    });
    for (uint32_t i = 0; i < Count / 2; ++i)
        bus.post(mark, i, 0);
    ASSERT_TRUE(victim->signal(SIGKILL));
    // With the victim gone before the second half, the first of those 500 posts finds the dead
    // endpoint and removes it. The other 499 no longer see it, hence one trace and one removal.
    ASSERT_TRUE(victim->waitExit(WaitMs));
    for (uint32_t i = Count / 2; i < Count; ++i)
        bus.post(mark, i, 0);
    EXPECT_EQ(received.get(), expected);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("stale"), std::string::npos);
    EXPECT_EQ(bus.senderStats().staleRemoved, 1u);
}

/*
 * Exercises the bus over real Unix datagram sockets in a temporary folder: registering names,
 * opening an endpoint, posting, and taking messages back out. Several Bus objects on the same
 * folder act as separate programs, and what one posts reaches the open endpoints there. post
 * returns how many endpoints it reached, which tells the tests who was listening. A background
 * thread fills the receive queue, so the helpers poll the notify descriptor before they call take.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/bus/bus.h"
#include "platform/bus/unix_address.h"
#include "tests/support/temp_folder.h"

using namespace zr8::bus;
using zr8::test::TempFolder;

namespace {

bool readable(int fd)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
}

// Waits (bounded) until the endpoint has a message.
std::optional<Message> next(Bus& bus)
{
    pollfd p{bus.notifyFd(), POLLIN, 0};
    ::poll(&p, 1, 5000);
    // The poll result is ignored: after a timeout take finds nothing, so the caller gets nullopt
    // after about five seconds and not a hang.
    return bus.take();
}

// Calls with the same TempFolder give the same path, which is what puts separate Bus objects on
// one bus. The trace lambda keeps the raw pointer, so the vector must outlive the Bus.
Options in(const TempFolder& folder, std::vector<std::string>* traces = nullptr)
{
    Options options;
    options.folder = folder / "bus";
    if (traces)
        options.trace = [traces](const std::string& line) { traces->push_back(line); };
    return options;
}

} // namespace

TEST(Bus, TheSenderReceivesItsOwnBroadcastAndAPollLoopSeesIt)
{
    TempFolder folder;
    Bus bus({}, in(folder));
    ASSERT_TRUE(bus.ready()) << bus.error();
    MessageId id = bus.registerName("Hello");
    ASSERT_TRUE(bus.openEndpoint()) << bus.error();
    EXPECT_FALSE(readable(bus.notifyFd()));
    // The one endpoint is the sender's own, hence a count of 1; 4294967295 is the largest 32-bit
    // value and must come back unchanged.
    EXPECT_EQ(bus.post(id, 1, 4294967295u), 1);
    auto m = next(bus);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, id);
    EXPECT_EQ(m->wParam, 1u);
    EXPECT_EQ(m->lParam, 4294967295u);
    EXPECT_FALSE(readable(bus.notifyFd())) << "the queue is empty again";
    EXPECT_FALSE(bus.take());
}

TEST(Bus, UnknownNamesAndMalformedDatagramsAreDroppedInOrder)
{
    TempFolder folder;
    Bus sender({}, in(folder));
    Bus receiver({}, in(folder));
    MessageId known = receiver.registerName("Known");
    ASSERT_TRUE(receiver.openEndpoint());
    sender.post(sender.registerName("Unknown"), 0, 0);
    sender.post(777, 0, 0); // an id without a name, and the receiver has no table
    // Names match without regard to case, so this post arrives as Known. Datagrams keep their
    // order, so once it is here the two before it have been handled and the drop count is final.
    sender.post(sender.registerName("known"), 5, 6);
    auto m = next(receiver);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, known);
    EXPECT_EQ(m->wParam, 5u);
    EXPECT_EQ(receiver.endpoint()->unknownDropped(), 2u);
}

TEST(Bus, AFullQueueDropsAndTraces)
{
    TempFolder folder;
    std::vector<std::string> traces;
    Options options = in(folder, &traces);
    // With room for 3, posts 0 to 2 are queued and 3 and 4 are dropped: the oldest messages are
    // kept, the newest lost.
    options.queueCapacity = 3;
    Bus bus({}, options);
    MessageId id = bus.registerName("M");
    ASSERT_TRUE(bus.openEndpoint());
    for (uint32_t i = 0; i < 5; ++i)
        bus.post(id, i, 0);
    // The drain thread has taken every datagram once the drop count says so.
    for (int i = 0; i < 500 && bus.endpoint()->overflowDropped() < 2; ++i)
        usleep(2000);
    EXPECT_EQ(bus.endpoint()->overflowDropped(), 2u);
    for (uint32_t i = 0; i < 3; ++i) {
        auto m = bus.take();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->wParam, i);
    }
    EXPECT_FALSE(bus.take());
    EXPECT_EQ(traces.size(), 1u) << "one line for a run of drops";
}

TEST(Bus, AStaleSocketFileIsRemovedAndHiddenFilesAreLeftAlone)
{
    TempFolder folder;
    std::vector<std::string> traces;
    Bus bus({}, in(folder, &traces));
    // A socket file nobody is bound to any more, as a killed process leaves it.
    for (const char* name : {"stale", ".setting-up"}) {
        int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un address;
        ASSERT_TRUE(unixAddress(bus.folder() / name, address));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    // Sending to a socket file with no bound socket is refused, which shows that the file is
    // stale; with nobody listening the post reaches 0 endpoints.
    EXPECT_EQ(bus.post(bus.registerName("M"), 0, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(bus.folder() / "stale"));
    // A dot name marks an endpoint still being set up, so a sender must not take it for a dead
    // one.
    EXPECT_TRUE(std::filesystem::exists(bus.folder() / ".setting-up"));
    EXPECT_EQ(bus.senderStats().staleRemoved, 1u);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("stale"), std::string::npos);
}

TEST(Bus, ClosingTheEndpointRemovesItsFile)
{
    TempFolder folder;
    Bus bus({}, in(folder));
    ASSERT_TRUE(bus.openEndpoint());
    std::filesystem::path file = bus.endpoint()->file();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(file.parent_path(), folder / "bus");
    bus.closeEndpoint();
    EXPECT_FALSE(std::filesystem::exists(file));
    // Without an endpoint there is no descriptor to wait on; -1 is a value poll ignores.
    EXPECT_EQ(bus.notifyFd(), -1);
}

TEST(Bus, DefaultFolderIsInTheRuntimeFolder)
{
    TempFolder folder;
    zr8::test::ScopedEnv runtime("ZR8_RUNTIME_DIR", (folder / "run").string());
    Bus bus;
    ASSERT_TRUE(bus.ready()) << bus.error();
    EXPECT_EQ(bus.folder(), folder / "run" / "bus");
}

namespace {

// Long enough that a busy machine never makes a running receiver look stuck.
Options patient(const TempFolder& folder, std::vector<std::string>* traces = nullptr)
{
    Options options = in(folder, traces);
    options.fullPeerWaitMs = 5000;
    return options;
}

// The wParam of the next count messages of the endpoint, in order; fewer if they do not come.
std::vector<uint32_t> received(Bus& bus, size_t count)
{
    std::vector<uint32_t> values;
    while (values.size() < count) {
        auto m = next(bus);
        // The first miss ends the loop, so a failing test waits about five seconds once and not
        // once per missing message.
        if (!m)
            break;
        values.push_back(m->wParam);
    }
    return values;
}

std::vector<uint32_t> range(uint32_t first, uint32_t end)
{
    std::vector<uint32_t> values;
    for (uint32_t i = first; i < end; ++i)
        values.push_back(i);
    return values;
}

} // namespace

TEST(Bus, AListenerThatJoinsDuringABurstReceivesEveryMessageSentAfterIt)
{
    TempFolder folder;
    Bus sender({}, patient(folder));
    Bus early({}, in(folder));
    Bus late({}, in(folder));
    MessageId id = sender.registerName("M");
    early.registerName("M");
    late.registerName("M");
    ASSERT_TRUE(early.openEndpoint());
    for (uint32_t i = 0; i < 500; ++i)
        sender.post(id, i, 0);
    ASSERT_TRUE(late.openEndpoint());
    // From here each post must count both endpoints: late has to be found by the first post after
    // it opened, with no delay.
    for (uint32_t i = 500; i < 1000; ++i)
        EXPECT_EQ(sender.post(id, i, 0), 2);
    EXPECT_EQ(received(late, 500), range(500, 1000));
    EXPECT_EQ(received(early, 1000), range(0, 1000));
}

TEST(Bus, AListenerThatLeavesDuringABurstIsDroppedWithoutATraceLine)
{
    TempFolder folder;
    std::vector<std::string> traces;
    Bus sender({}, patient(folder, &traces));
    Bus leaving({}, in(folder));
    Bus staying({}, in(folder));
    MessageId id = sender.registerName("M");
    staying.registerName("M");
    ASSERT_TRUE(leaving.openEndpoint());
    ASSERT_TRUE(staying.openEndpoint());
    for (uint32_t i = 0; i < 500; ++i)
        EXPECT_EQ(sender.post(id, i, 0), 2);
    leaving.closeEndpoint();
    // The very next post must already see one listener fewer, without treating the departed
    // endpoint as a failure worth a trace line.
    for (uint32_t i = 500; i < 1000; ++i)
        EXPECT_EQ(sender.post(id, i, 0), 1);
    EXPECT_EQ(received(staying, 1000), range(0, 1000));
    // The streamed text is evaluated only when the check fails, so front is not called on an empty
    // vector.
    EXPECT_TRUE(traces.empty()) << traces.front();
    // 500 posts to two endpoints and 500 to one: 1000 + 500 = 1500.
    EXPECT_EQ(sender.senderStats().delivered, 1500u);
}

TEST(Bus, ABusFolderRemovedAndMadeAgainIsWatchedAgain)
{
    TempFolder folder;
    Bus sender({}, in(folder));
    MessageId id = sender.registerName("M");
    {
        Bus before({}, in(folder));
        before.registerName("M");
        ASSERT_TRUE(before.openEndpoint());
        EXPECT_EQ(sender.post(id, 1, 0), 1);
        // The folder goes away under a live receiver, whose socket stays open but can no longer be
        // reached by its path.
        std::filesystem::remove_all(sender.folder());
        EXPECT_EQ(sender.post(id, 2, 0), 0) << "the folder and its endpoints are gone";
        // Message 1 had been delivered before the removal, so it can still be taken.
        EXPECT_EQ(received(before, 1), std::vector<uint32_t>{1});
    }
    Bus first({}, in(folder)); // makes the folder again
    first.registerName("M");
    ASSERT_TRUE(first.openEndpoint());
    EXPECT_EQ(sender.post(id, 3, 0), 1);
    Bus second({}, in(folder));
    second.registerName("M");
    ASSERT_TRUE(second.openEndpoint());
    EXPECT_EQ(sender.post(id, 4, 0), 2) << "an endpoint made after the folder came back is seen at once";
    EXPECT_EQ(received(first, 2), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(received(second, 1), std::vector<uint32_t>{4});
}

// The sender's list of endpoints: socket names followed through the folder's watch, or read
// again at intervals where no watch can be had.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/bus/endpoint_list.h"
#include "platform/bus/unix_address.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_folder.h"

using namespace zr8::bus;
namespace fs = std::filesystem;
using Names = std::set<std::string>;

namespace {

// A socket file as an endpoint leaves it (bound, then closed: the file stays).
void socketFile(const fs::path& file)
{
    int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address;
    // A failed ASSERT returns from the function it stands in, so this helper has to return void;
    // it ends the helper, not the test that called it.
    ASSERT_TRUE(unixAddress(file, address));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Runs one scenario in both modes, so a watched list and a polled one must show the same names.
class EndpointListModes : public ::testing::TestWithParam<EndpointList::Mode> {};

} // namespace

TEST_P(EndpointListModes, ListsVisibleSocketsOnlyAndFollowsTheirComingAndGoing)
{
    zr8::test::TempFolder folder;
    zr8::test::FakeClock clock;
    socketFile(folder / "a");
    EndpointList list(folder.path(), GetParam(), clock);
    EXPECT_EQ(list.current(), Names{"a"});

    socketFile(folder / "b");
    socketFile(folder / ".being-set-up");
    zr8::test::writeFile(folder / "not-a-socket", "x");
    socketFile(folder / ".e");
    fs::rename(folder / ".e", folder / "e"); // how an endpoint shows itself
    fs::remove(folder / "a");
    // In Rescan mode the folder is read again once the period has passed; Watch mode must see the
    // changes while the clock stands still.
    if (GetParam() == EndpointList::Mode::Rescan)
        clock.advance(EndpointList::RescanPeriodMs);
    // Left out are a, which was removed, the dot name, and the regular file, which is visible but
    // no socket.
    EXPECT_EQ(list.current(), (Names{"b", "e"}));
}

INSTANTIATE_TEST_SUITE_P(, EndpointListModes,
                         ::testing::Values(EndpointList::Mode::Watch, EndpointList::Mode::Rescan));

TEST(EndpointList, WithoutAWatchTheFolderIsReadAgainAfterThePeriodOrWhenASendFoundItChanged)
{
    zr8::test::TempFolder folder;
    zr8::test::FakeClock clock;
    socketFile(folder / "a");
    EndpointList list(folder.path(), EndpointList::Mode::Rescan, clock);
    EXPECT_FALSE(list.watching());
    EXPECT_EQ(list.current(), Names{"a"});
    socketFile(folder / "b");
    // One millisecond short of the period the cached list still counts; the next millisecond makes
    // its age equal to the period, and that is enough for a new read.
    clock.advance(EndpointList::RescanPeriodMs - 1);
    EXPECT_EQ(list.current(), Names{"a"}) << "no read of the folder for each message";
    clock.advance(1);
    EXPECT_EQ(list.current(), (Names{"a", "b"}));
    fs::remove(folder / "a");
    // The clock has not moved since the last read, so it is this call that makes the removal
    // visible.
    list.invalidate();
    EXPECT_EQ(list.current(), Names{"b"});
}

TEST(EndpointList, AWatchedFolderRemovedAndMadeAgainIsWatchedAgain)
{
    zr8::test::TempFolder folder;
    zr8::test::FakeClock clock;
    fs::path bus = folder / "bus";
    fs::create_directory(bus);
    socketFile(bus / "a");
    EndpointList list(bus, EndpointList::Mode::Watch, clock);
    ASSERT_TRUE(list.watching());
    EXPECT_EQ(list.current(), Names{"a"});
    fs::remove_all(bus);
    // The watch ends with the folder it was set on; the list must then come back empty and not
    // keep a.
    EXPECT_EQ(list.current(), Names{});
    fs::create_directory(bus);
    socketFile(bus / "b");
    EXPECT_EQ(list.current(), Names{"b"});
    socketFile(bus / "c"); // seen through the new watch: the clock never moves
    EXPECT_EQ(list.current(), (Names{"b", "c"}));
}

/*
 * Posts three messages on a bus and checks that its Qt delivery object signals them in posting
 * order while the event loop runs.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/bus/qt/bus_qt.h"
#include "tests/support/attente_qt.h"
#include "tests/support/temp_folder.h"

using namespace zr8::bus;

TEST(BusQt, MessagesReachTheEventLoopInOrder)
{
    // QCoreApplication keeps references to argc and argv, so both must outlive it.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    zr8::test::TempFolder folder;
    Options options;
    options.folder = folder / "bus";
    Bus bus({}, options);
    MessageId id = bus.registerName("QuelvoZr8WM_ZOZIVEZO_GETFOCUS");
    ASSERT_TRUE(bus.openEndpoint());
    BusQt delivery(bus);
    std::vector<uint32_t> seen;
    QObject::connect(&delivery, &BusQt::messageRecu, [&](quint32 got, quint32 w, quint32 l) {
        EXPECT_EQ(got, id);
        EXPECT_EQ(l, 0u);
        seen.push_back(w);
    });
    // wParam carries the posting index, so seen must end up as 0, 1, 2.
    for (uint32_t i = 0; i < 3; ++i)
        bus.post(id, i, 0);
    zr8::test::attend([&] { return seen.size() >= 3; });
    EXPECT_EQ(seen, (std::vector<uint32_t>{0, 1, 2}));
}

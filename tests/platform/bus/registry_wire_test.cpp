/*
 * Checks how messages are numbered and how they are written as text. In the registry, names from a
 * fallback table get the table's id, other names get ids of their own, and lookups ignore case. On
 * the wire a message is a name, or # and an id, then two unsigned decimals, separated by
 * semicolons. Decoding refuses what strays from that form but lets a line ending at the end pass.
 */
#include <array>
#include <gtest/gtest.h>

#include "platform/bus/registry.h"
#include "platform/bus/wire.h"

using namespace zr8::bus;

namespace {
constexpr std::array<FallbackId, 3> Table{{
    {"QuelvoZr8WM_DISPATCH_AL", 49697},
    {"Own0", FirstOwnId},      // fallback ids inside the range of own ids are never handed out
    {"Own1", FirstOwnId + 1},
}};
} // namespace

TEST(Registry, TableNamesGetTheirFallbackIdAndOtherNamesOwnIdsOutsideTheTable)
{
    Registry registry(Table);
    EXPECT_EQ(registry.registerName("QuelvoZr8WM_DISPATCH_AL"), 49697u);
    EXPECT_EQ(registry.registerName("quelvozr8wm_dispatch_al"), 49697u) << "names ignore case";
    MessageId focus = registry.registerName("QuelvoZr8WM_ZOZIVEZO_GETFOCUS");
    MessageId other = registry.registerName("Other");
    // The table rows Own0 and Own1 occupy FirstOwnId and the id after it, so numbering starts at
    // FirstOwnId + 2 although neither name was registered.
    EXPECT_EQ(focus, FirstOwnId + 2);
    EXPECT_EQ(other, FirstOwnId + 3);
    EXPECT_EQ(registry.registerName("QUELVOZR8WM_ZOZIVEZO_GETFOCUS"), focus);
    EXPECT_EQ(registry.nameOf(focus), "QuelvoZr8WM_ZOZIVEZO_GETFOCUS");
    EXPECT_EQ(registry.idOf("other"), other);
    EXPECT_FALSE(registry.idOf("Own0")) << "a table row counts only once registered";
    EXPECT_FALSE(registry.nameOf(12345));
}

TEST(Registry, BareIdsMapThroughTheFallbackTableOnlyForRegisteredNames)
{
    Registry registry(Table);
    EXPECT_FALSE(registry.idOfFallback(49697)) << "row not registered yet";
    registry.registerName("QuelvoZr8WM_DISPATCH_AL");
    MessageId own = registry.registerName("Other");
    EXPECT_EQ(registry.idOfFallback(49697), 49697u);
    EXPECT_FALSE(registry.idOfFallback(own)) << "an own id is not a fallback id";
    EXPECT_FALSE(registry.idOfFallback(1));
}

TEST(Wire, EncodesUnsignedDecimals)
{
    EXPECT_EQ(encodeByName("QuelvoZr8WM_RELOAD", 0, 4294967295u), "QuelvoZr8WM_RELOAD;0;4294967295");
    // uint32_t(-1) wraps to 4294967295, so a negative parameter travels as a large unsigned
    // number, without a minus sign.
    EXPECT_EQ(encodeById(49697, uint32_t(-1), 7), "#49697;4294967295;7");
}

TEST(Wire, DecodesOnlyWellFormedDatagrams)
{
    struct Case {
        std::string text;
        bool ok;
        std::string name;
        uint32_t id, w, l;
    };
    const std::string longName(256, 'A');
    // 4294967295 is the largest value accepted; 4294967296 is refused and not wrapped to 0. The
    // text with a zero byte needs its explicit length of 9: a plain literal would stop after "Na"
    // and be refused for its missing fields instead.
    const Case cases[] = {
        {"QuelvoZr8WM_DISPATCH_AL;1;65539", true, "QuelvoZr8WM_DISPATCH_AL", 0, 1, 65539},
        {"#49697;0;4294967295", true, "", 49697, 0, 4294967295u},
        {"Name;2;3\n", true, "Name", 0, 2, 3},
        {"Name;2;3\r\n", true, "Name", 0, 2, 3},
        {"Name;4294967296;0", false, "", 0, 0, 0},
        {"Name;-1;0", false, "", 0, 0, 0},
        {"Name;+1;0", false, "", 0, 0, 0},
        {"Name; 1;0", false, "", 0, 0, 0},
        {"Name;1", false, "", 0, 0, 0},
        {"Name;1;2;3", false, "", 0, 0, 0},
        {"Name;;2", false, "", 0, 0, 0},
        {";1;2", false, "", 0, 0, 0},
        {"Two words;1;2", false, "", 0, 0, 0},
        {"#;1;2", false, "", 0, 0, 0},
        {"#12x;1;2", false, "", 0, 0, 0},
        {std::string("Na\0me;1;2", 9), false, "", 0, 0, 0},
        {longName + ";1;2", false, "", 0, 0, 0},
        {"", false, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto m = decode(c.text);
        ASSERT_EQ(m.has_value(), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(m->name, c.name);
        // The id is set for the # form; a message sent by name has none and compares as 0.
        EXPECT_EQ(m->id.value_or(0), c.id);
        EXPECT_EQ(m->wParam, c.w);
        EXPECT_EQ(m->lParam, c.l);
    }
}

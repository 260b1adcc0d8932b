// The parts of Windows path texts shared by the recorder-path mapping, the recorder folder
// checks and the program's own file settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows_path.h"

using namespace zr8;

TEST(WindowsPath, NamesWindowsAcceptsInAFolder)
{
    // The accented name is split in two literals because a hex escape takes every hex digit that
    // follows, and "e" is one. Bytes from 0x20 up pass, 0x7f included; 0x1f is refused below.
    for (std::string ok : std::vector<std::string>{"cam1", "Entr\xe9" "e nord", "a.b", "...", " x ", "\x7f"})
        EXPECT_TRUE(isWindowsName(ok)) << ok;
    // The explicit length 3 keeps the zero byte inside the name; built from the bare literal, the
    // string would be just "a", an accepted name.
    for (const std::string& refuse : std::vector<std::string>{"", ".", "..", "a<b", "a>b", "c:", "a\"b", "a|b", "a?", "*", std::string("a\0b", 3),
                               "tab\there", "\x1f"})
        EXPECT_FALSE(isWindowsName(refuse)) << refuse;
}

TEST(WindowsPath, RootsAndParts)
{
    EXPECT_TRUE(startsWithDrive("c:"));
    EXPECT_TRUE(startsWithDrive("Z:\\x"));
    // No separator is needed after the colon: a path relative to a drive counts too.
    EXPECT_TRUE(startsWithDrive("d:name"));
    EXPECT_FALSE(startsWithDrive("1:\\x"));
    EXPECT_FALSE(startsWithDrive("\xc9:\\x")); // an accented letter is no drive
    EXPECT_FALSE(startsWithDrive("c"));
    EXPECT_TRUE(startsWithShare("\\\\serveur\\partage"));
    EXPECT_TRUE(startsWithShare("//serveur"));
    EXPECT_TRUE(startsWithShare("\\/"));
    EXPECT_FALSE(startsWithShare("\\serveur"));

    using Parts = std::vector<std::string_view>;
    // Doubled and trailing separators of either kind give no empty part, and the drive keeps its
    // colon.
    EXPECT_EQ(windowsPathParts("c:\\stock//cam1\\"), (Parts{"c:", "stock", "cam1"}));
    // "." and ".." come back as parts, not resolved, so a caller can still see and refuse them.
    EXPECT_EQ(windowsPathParts("\\\\srv\\.\\..\\x"), (Parts{"srv", ".", "..", "x"}));
    EXPECT_EQ(windowsPathParts("\\/\\"), Parts{});
    EXPECT_EQ(windowsPathParts(""), Parts{});
}

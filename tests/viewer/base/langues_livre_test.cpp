// The language table shipped with the viewer.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "viewer/base/langues.h"

namespace fs = std::filesystem;

TEST(LanguesLivrees, EveryLineUpToTheLastHoldsAText)
{
    const fs::path livre = fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv";
    const std::string octets = zr8::test::readFile(livre);
    // Stops here on an empty file, where size() - 2 below would wrap round.
    ASSERT_FALSE(octets.empty());
    // Windows-1252 lines ended by CR LF, one column.
    ASSERT_EQ(octets.substr(octets.size() - 2), "\r\n");
    // Without a separator the whole line is column 0, the column loaded below.
    EXPECT_EQ(octets.find(';'), std::string::npos);
    for (size_t i = 0; i < octets.size(); ++i) {
        if (octets[i] == '\n') {
            ASSERT_EQ(octets[i - 1], '\r') << "at byte " << i;
        }
    }

    const auto textes = LitTextesLangue(livre, 0);
    ASSERT_TRUE(textes);
    // Guards the direct indexing below, which goes up to text 207 at index 206.
    ASSERT_GE(textes->size(), 207u);
    // An empty line would be loaded as an empty text, so it has to be caught here. The message
    // gives the number counted from 1, as callers use it.
    for (size_t n = 0; n < textes->size(); ++n)
        EXPECT_FALSE((*textes)[n].empty()) << "text " << n + 1;

    // A few built-in captions of the main window and the refusals of the rights tests.
    EXPECT_EQ(zr8::cp1252ToUtf8((*textes)[1 - 1]), "Français") << "the language's name";
    EXPECT_EQ(zr8::cp1252ToUtf8((*textes)[2 - 1]), "Mosaïques");
    EXPECT_EQ(zr8::cp1252ToUtf8((*textes)[28 - 1]), "Magnéto");
    EXPECT_EQ(zr8::cp1252ToUtf8((*textes)[207 - 1]), "Gestion du Joystick");
    for (int refus : {165, 166, 167})
        EXPECT_NE((*textes)[size_t(refus) - 1].find("refus"), std::string::npos) << refus;
}

TEST(LanguesLivrees, TheBuildPutsTheTableBesideTheExecutables)
{
    const fs::path livre = fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv";
    const fs::path copie = fs::path(ZR8_TEST_BIN_DIR) / "langues.csv";
    // Compares the contents byte for byte, so an outdated copy fails as well.
    EXPECT_EQ(zr8::test::readFile(copie), zr8::test::readFile(livre));
}

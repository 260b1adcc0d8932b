// Network text made visible before it reaches a line: every control byte shown, every other kept.
#include <gtest/gtest.h>

#include <string>

#include "libs/store/texte_visible.h"

TEST(TexteVisible, ControlBytesAreShownAndEveryOtherByteIsKept)
{
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cas[] = {
        {"Entree", "Entree"},
        {"", ""},
        {"Hall\r\n01/01/2026 00:00:00 faux", "Hall\\r\\n01/01/2026 00:00:00 faux"},
        {"a\tb", "a\\tb"},
        {"a\0b"s, "a\\0b"},
        {"\x01\x1B\x1F\x7F", "\\x01\\x1B\\x1F\\x7F"},
        {"Entr\xE9" "e \xA0;\\", "Entr\xE9" "e \xA0;\\"}, // Windows-1252 letters, a no-break space, ";" and "\"
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(TexteVisible(texte), attendu) << attendu;
}

TEST(TexteVisible, ARecordRelayedAsOneLineShowsOnlyItsLineEnds)
{
    using namespace std::string_literals;
    EXPECT_EQ(TexteVisible("CLAVIER;1;\r\nCLAVIER;2;\0\x01\t\xFF"s, Controles::FinsDeLigne),
              "CLAVIER;1;\\r\\nCLAVIER;2;\0\x01\t\xFF"s);
}

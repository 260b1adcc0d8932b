// The Axis reader's log: dated lines in the program's folder, cut to its last 1,000,000 bytes
// once it passes 1,500,000.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "tests/zozivezo/acquisition/objet_test.h"
#include "zozivezo/acquisition/axis/log_axis.h"

using namespace zr8::test;

TEST(LogAxis, DatedLinesInUtf8)
{
    ProgrammeTest programme;
    EcritLogAxis(4, "Début Thread");
    // Both writes go to index 4, so the single file has to hold the two lines in the order they
    // were written.
    EcritLogAxis(4, "Lecture Buffer = 12");
    const std::string texte = readFile(programme.Dossier() / "RecupAxis4.log");
    // regex_match covers the whole text, so a missing CRLF or an extra line fails as well. The é
    // is spelled as its two UTF-8 bytes, and the literal is split after them because the hex
    // escape would take the b of "but" as one more digit.
    EXPECT_TRUE(std::regex_match(texte, std::regex("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d D\xC3\xA9" "but Thread\r\n"
                                                   "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d Lecture Buffer = 12\r\n")))
        << texte;
}

TEST(LogAxis, CutToItsLastMillionBytesPastOneAndAHalf)
{
    ProgrammeTest programme;
    const auto log = FichierLogAxis(9);
    {
        std::ofstream f(log, std::ios::binary);
        // The file starts 10 bytes below the limit. The next line adds 29 (20 for the date and
        // blank, 7 of text, 2 for CRLF), which makes 1,500,019 and triggers the cut.
        for (int i = 0; i < 1499990; ++i)
            f.put(char('a' + i % 26));
    }
    EcritLogAxis(9, "TimeOut");
    const std::string texte = readFile(log);
    EXPECT_EQ(texte.size(), TailleGardeeLogAxis);
    // The newest line has to survive, so the bytes are dropped from the front of the file.
    EXPECT_EQ(texte.substr(texte.size() - 9), "TimeOut\r\n");
    EXPECT_FALSE(std::filesystem::exists(programme.Dossier() / "RecupAxis9.tmp"));
    EcritLogAxis(9, "Déconnecté");
    EXPECT_GT(std::filesystem::file_size(log), TailleGardeeLogAxis) << "under the limit: appended only";
}

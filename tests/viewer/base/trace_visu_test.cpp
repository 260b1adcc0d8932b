// The debug traces "Visualisateur<n>.log" in the program's folder.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>

#include "support/temp_folder.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/trace_visu.h"

namespace fs = std::filesystem;

namespace {

using zr8::test::readFile;
using zr8::test::writeFile;

// Debug mode lives in state shared by the whole process, so the destructor clears it for the tests
// that follow.
class Traces : public ::testing::Test {
protected:
    Traces() : racine_("ZR8_ROOT", dossier.path().string()) { Visu().Mots.ModeDebug = 1; }
    ~Traces() override { Visu().Mots.ModeDebug = 0; }

    zr8::test::TempFolder dossier;

private:
    zr8::test::ScopedEnv racine_;
};

TEST_F(Traces, ALineIsDatedAndEndedByCrLfInTheProgramFolder)
{
    EcritLog("Etape 1a", 0);
    EcritLog(std::string(400, 'x'), 7);
    EXPECT_TRUE(std::regex_match(readFile(dossier / "Visualisateur0.log"),
                                 std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d Etape 1a\r\n)")));
    const std::string sept = readFile(dossier / "Visualisateur7.log");
    // The date, the time and their two spaces take 20 bytes, and CR LF takes 2, so a text of 400
    // characters gives a file of 322 bytes.
    EXPECT_EQ(sept.size(), 20u + 300u + 2u) << "the text is cut to 300 characters";
}

TEST_F(Traces, NoFileWithoutDebug)
{
    Visu().Mots.ModeDebug = 0;
    EcritLog("rien", 0);
    EXPECT_TRUE(fs::is_empty(dossier.path()));
}

TEST_F(Traces, ATraceLongerThanItsCapKeepsItsNewestMillionBytes)
{
    const std::size_t longueurLigne = 20 + 1 + 2; // date, "x", CR LF
    std::string contenu;
    // Stops at 1499978 bytes, one more than fits under the cap with a 23-byte line. The running
    // letters make a tail kept from the wrong offset show up.
    for (std::size_t i = 0; contenu.size() < 1500001 - longueurLigne; ++i)
        contenu += static_cast<char>('a' + i % 26);
    // 1499977 bytes plus the 23 of the new line make exactly 1500000, the largest size left uncut.
    writeFile(dossier / "Visualisateur3.log", contenu.substr(0, 1500000 - longueurLigne));
    EcritLog("x", 3);
    EXPECT_EQ(fs::file_size(dossier / "Visualisateur3.log"), 1500000u) << "at the cap: not cut";

    // One byte more gives 1500001 after the write, which triggers the cut down to the newest
    // 1000000 bytes.
    writeFile(dossier / "Visualisateur3.log", contenu);
    EcritLog("x", 3);
    const std::string avant = contenu;
    const std::string apres = readFile(dossier / "Visualisateur3.log");
    ASSERT_EQ(apres.size(), 1000000u);
    // The kept million is the last 999977 old bytes followed by the 23 of the new line.
    EXPECT_EQ(apres.substr(0, 1000000 - longueurLigne), avant.substr(avant.size() - (1000000 - longueurLigne)));
    EXPECT_EQ(apres.substr(apres.size() - 3), "x\r\n");
    for (const auto& entree : fs::directory_iterator(dossier.path()))
        EXPECT_EQ(entree.path().filename(), "Visualisateur3.log") << "no temporary file left";
}

TEST_F(Traces, LinesOfManyThreadsStayWholeAcrossCuts)
{
    // 80000 lines of about 70 bytes make over 5 MB, so the file passes its cap and is cut several
    // times while the threads write.
    constexpr int Fils = 8;
    constexpr int Lignes = 10000;
    const std::string bourrage(40, '-');
    std::vector<std::thread> fils;
    for (int f = 0; f < Fils; ++f)
        fils.emplace_back([&, f] {
            for (int i = 0; i < Lignes; ++i)
                EcritLog("F" + std::to_string(f) + " L" + std::to_string(i) + " " + bourrage, 1);
        });
    for (auto& t : fils)
        t.join();
    std::istringstream lignes(readFile(dossier / "Visualisateur1.log"));
    // getline removes only the LF, so each whole line still ends in CR.
    const std::regex entiere(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d F(\d) L(\d+) -{40}\r)");
    std::vector<int> derniere(Fils, -1);
    std::string ligne;
    std::getline(lignes, ligne); // the first line may have been cut
    int nombre = 0;
    while (std::getline(lignes, ligne)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(ligne, m, entiere)) << ligne;
        const int f = std::stoi(m[1]);
        const int i = std::stoi(m[2]);
        // A strictly growing number rules out both a swapped and a doubled line.
        EXPECT_GT(i, derniere[f]) << "each thread's lines in order";
        derniere[f] = i;
        ++nombre;
    }
    // A million bytes hold about 14000 such lines, so the bound leaves a margin.
    EXPECT_GT(nombre, 10000) << "at least a million bytes of whole lines";
}

} // namespace

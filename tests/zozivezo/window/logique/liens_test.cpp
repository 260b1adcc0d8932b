/*
 * Covers the way from a link node to a started program. The argument functions build a vector of
 * words, OuvreLien and OuvreRaccourciCamera choose one from the node's record, and the launcher
 * set by FixeLanceurLiens receives it. Most tests put a recorder in the launcher's place; the last
 * one restores the default launcher and starts a real program. The return value says whether the
 * node was a link, not whether anything was started.
 */
#include <gtest/gtest.h>

#include "configuration_arbre.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/logique/liens.h"
#include "zozivezo/window/logique/noeuds.h"

using Mots = std::vector<std::string>;

TEST(Liens, ArgumentVectors)
{
    EXPECT_EQ(ArgumentsNavigateur(), Mots{"sensible-browser"});
    // Port 80 is the default of http and is left out of the address; another port is written after
    // the host. An empty host gives an empty vector, which means nothing to start.
    EXPECT_EQ(ArgumentsRaccourci("10.0.0.5", 80), (Mots{"xdg-open", "http://10.0.0.5"}));
    EXPECT_EQ(ArgumentsRaccourci("cam.local", 8080), (Mots{"xdg-open", "http://cam.local:8080"}));
    EXPECT_EQ(ArgumentsRaccourci("", 8080), Mots{});
    struct Cas {
        std::string ligne;
        Mots mots;
    };
    // Spaces and tabs separate words unless they stand between quotes. An empty pair of quotes
    // still makes a word, and quotes inside a word join its parts: a"b c"d gives "ab cd".
    // Characters such as $ and ; stay plain text, as no shell reads the line.
    const Cas cas[] = {{"", {}},
                       {"  ls   -l  ", {"ls", "-l"}},
                       {"mousepad \"/tmp/a b.txt\" x", {"mousepad", "/tmp/a b.txt", "x"}},
                       {"echo \"\" $HOME;rm", {"echo", "", "$HOME;rm"}},
                       {"a\"b c\"d", {"ab cd"}},
                       {"\tvlc\t--x", {"vlc", "--x"}}};
    for (const Cas& c : cas)
        EXPECT_EQ(DecoupeLigneCommande(c.ligne), c.mots) << c.ligne;
}

class LiensTest : public ::testing::Test {
protected:
    zr8::test::TempFolder racine;
    // Declared after racine because it needs the folder's path. It points the program root there,
    // which is where the journal is read from below.
    zr8::test::ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    std::vector<Mots> lances;
    bool reussit = true;

    void SetUp() override
    {
        Etat().NomProgramme = "zozivezo";
        zr8::test::ConfigurationArbre();
        // The value of reussit is read at each launch, so a test can make the launcher fail
        // partway through.
        FixeLanceurLiens([this](const Mots& m) {
            lances.push_back(m);
            return reussit;
        });
    }
    void TearDown() override { FixeLanceurLiens(nullptr); }
};

TEST_F(LiensTest, NodesRunTheirActionAndOthersAreLeft)
{
    ReglagesProgramme r;
    r.CommandesShell[0] = {"Notes", "mousepad \"a b\""};
    r.NbCommandesShell = 1;
    EXPECT_TRUE(OuvreLien(NoeudArbre("N", "LIENS", "0", "NAVIGATEUR"), r));
    EXPECT_TRUE(OuvreLien(NoeudArbre("Notes", "LIENS", "0", "SHELL01"), r));
    EXPECT_TRUE(OuvreLien(NoeudArbre("?", "LIENS", "0", "SHELL02"), r)) << "no such entry: nothing runs";
    EXPECT_TRUE(OuvreRaccourciCamera(NoeudArbre("W", "CAMERA", "5", "RACCOURCI")));
    EXPECT_TRUE(OuvreRaccourciCamera(NoeudArbre("W", "CAMERA", "7", "RACCOURCI")));
    // An empty id and the unknown id 99 match no camera. The node still counts as a shortcut, so
    // the answer is true although nothing is started.
    EXPECT_TRUE(OuvreRaccourciCamera(NoeudArbre("W", "CAMERA", "", "RACCOURCI")));
    EXPECT_TRUE(OuvreRaccourciCamera(NoeudArbre("W", "CAMERA", "99", "RACCOURCI")));
    EXPECT_FALSE(OuvreLien(NoeudArbre("C", "CAMERA", "5", "SETUP"), r));
    EXPECT_FALSE(OuvreRaccourciCamera(NoeudArbre("C", "CAMERA", "5", "SETUP")));
    // Seven calls answered true but only four launches are recorded: SHELL02 and the two shortcuts
    // without a camera add none.
    const std::vector<Mots> attendus = {{"sensible-browser"},
                                        {"mousepad", "a b"},
                                        {"xdg-open", "http://127.0.0.1"},
                                        {"xdg-open", "http://127.0.0.2:8080"}};
    EXPECT_EQ(lances, attendus);
}

TEST_F(LiensTest, CameraWithoutAddressOpensNothingAndAFailureIsJournalled)
{
    Tables().ParametresCameras[0].FixeAdresse("");
    EXPECT_TRUE(OuvreRaccourciCamera(NoeudArbre("W", "CAMERA", "5", "RACCOURCI")));
    EXPECT_TRUE(lances.empty());
    reussit = false;
    EXPECT_TRUE(OuvreLien(NoeudArbre("N", "LIENS", "0", "NAVIGATEUR"), {}));
    // The return value is still true after a failed launch, so the journal entry with the
    // command's name is what shows the failure.
    EXPECT_NE(zr8::test::readFile(racine / "zozivezo.log").find("sensible-browser"), std::string::npos);
}

TEST(LanceurParDefaut, StartsARealProgramOrFails)
{
    zr8::test::TempFolder dossier;
    ReglagesProgramme r;
    // The quotes are needed because the file name holds a space; without them touch would receive
    // two names.
    r.CommandesShell[0] = {"touch", "touch \"" + (dossier / "fait la").string() + "\""};
    r.CommandesShell[1] = {"absent", "programme-qui-n-existe-pas-zr8"};
    r.NbCommandesShell = 2;
    FixeLanceurLiens(nullptr);
    ASSERT_TRUE(OuvreLien(NoeudArbre("t", "LIENS", "0", "SHELL01"), r));
    // The program runs on its own after OuvreLien returns, so the file is awaited for at most 500
    // × 10 ms, about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(dossier / "fait la"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(dossier / "fait la"));
    EXPECT_TRUE(OuvreLien(NoeudArbre("a", "LIENS", "0", "SHELL02"), r));
}

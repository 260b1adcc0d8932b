/*
 * Tests the import of the language file into the global tables of Langue(). ChargeMultilingue
 * reads langue/multilingue.xml under the given folder, picks the texts of the language named in
 * the settings and hands each path and text to ImporteLibelles, which remembers the current slot
 * from the last id. Failures appear in a message box caught by boites, bad ids in the journal, and
 * the resulting tables in two dump files beside the XML. A load does not empty the tables first,
 * so the tests reset them wherever earlier texts would blur the result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp1252.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/logique/multilingue.h"

using zr8::test::readFile;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {

const std::string Echec = "Unable to load file /Impossible de charger le fichier:";

// Each test gets its own folder as program root, French as language and empty tables. The first
// two matter because the settings and tables are global and outlive a test.
class MultilingueTest : public ::testing::Test {
protected:
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScriptedMessages boites;

    void SetUp() override
    {
        Etat().NomProgramme = "zozivezo";
        Etat().Reglages.LangueInterface = "Francais";
        CreeSemaphores();
        Langue() = TablesLangue{};
        // writeFile and the dumps use this folder. The missing-file test relies on it being there
        // but empty.
        std::filesystem::create_directories(racine / "langue");
    }
    std::filesystem::path fichier() { return racine / "langue" / "multilingue.xml"; }
    // Replaces the file and loads it at once. Repeated calls in one test work on the same tables,
    // which is how the tests show what survives from an earlier load.
    bool charge(const std::string& document)
    {
        writeFile(fichier(), document);
        return ChargeMultilingue(racine.path());
    }
    std::string journal() { return readFile(racine / "zozivezo.log"); }
    // Takes the number used in the file, which counts from 1, while the arrays count from 0.
    static std::string libelle(int n) { return Langue().LibellesLangue[size_t(n - 1)]; }
    static std::string message(int n) { return Langue().MessagesLangue[size_t(n - 1)]; }
};

// Builds one element of the file. An empty id or English text leaves out its tag altogether, which
// gives the groups without an id and the labels without a translation.
std::string groupe(const char* genre, const std::string& id, const std::string& fr, const std::string& en = "")
{
    std::string g = std::string("<") + genre + ">";
    if (!id.empty())
        g += "<id>" + id + "</id>";
    g += "<fr>" + fr + "</fr>";
    if (!en.empty())
        g += "<en>" + en + "</en>";
    return g + "</" + genre + ">";
}

} // namespace

TEST_F(MultilingueTest, GroupsFillTheirSlotsAndBoundsAreKept)
{
    // The tables have 400 labels and 150 messages. The ids 400 and 150 are the last ones that fit;
    // 401, 151 and 0 lie just outside and must not write anything.
    const std::string doc = "<?xml version=\"1.0\"?>\n<langues>\n"
                            "<libelle><id> 99 </id><fr>\n   Ok  \n</fr><en>Ok</en></libelle>\n" +
                            groupe("libelle", "400", "dernier") + groupe("libelle", "401", "trop loin") +
                            groupe("libelle", "0", "zero") + groupe("message", "150", "dernier message") +
                            groupe("message", "151", "hors table") +
                            "<langue><id>2</id><nom>English</nom></langue>"
                            // No id: the previous label's slot; a text before its id: also the previous slot.
                            "<libelle><fr>sans id</fr></libelle>"
                            "<libelle><fr>avant id</fr><id>7</id></libelle>"
                            "</langues>";
    ASSERT_TRUE(charge(doc));
    EXPECT_EQ(libelle(99), "Ok") << "text content is trimmed";
    EXPECT_EQ(message(150), "dernier message");
    EXPECT_EQ(Langue().NomsLangues[1], "English");
    EXPECT_EQ(libelle(400), "dernier") << "401 and 0 left no slot: the texts without an id are dropped";
    EXPECT_TRUE(libelle(7).empty()) << "the text came before the id";
    EXPECT_TRUE(Langue().LanguesChargees);
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_TRUE(journal().empty());
}

TEST_F(MultilingueTest, GroupWithoutIdGoesToThePreviousSlot)
{
    // The slot of label 12 stays current after its group closes, so the second group overwrites
    // "douze".
    ASSERT_TRUE(charge("<langues>" + groupe("libelle", "12", "douze") + "<libelle><fr>suivant</fr></libelle></langues>"));
    EXPECT_EQ(libelle(12), "suivant");
}

TEST_F(MultilingueTest, EnglishAfterFrenchKeepsFrenchWhereEnglishLacks)
{
    const std::string doc = "<langues>" + groupe("libelle", "1", "Caméra", "Camera") + groupe("libelle", "2", "Réglages") +
                            groupe("message", "3", "Attention", "Warning") + "</langues>";
    const std::string fichier = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + zr8::ansi(doc);
    // French goes in first and English is loaded over it without a reset. Label 2 has no English
    // text, so nothing is written to its slot and the French one remains.
    ASSERT_TRUE(charge(fichier));
    Etat().Reglages.LangueInterface = "English";
    ASSERT_TRUE(charge(fichier));
    EXPECT_EQ(libelle(1), "Camera");
    EXPECT_EQ(libelle(2), zr8::ansi("Réglages"));
    EXPECT_EQ(message(3), "Warning");
}

TEST_F(MultilingueTest, ContentOutsideTheRootImportsNothingButCountsAsLoaded)
{
    // The document is well formed, so the load succeeds and sets the flag, although no path starts
    // with the expected root.
    EXPECT_TRUE(charge("<autre>" + groupe("libelle", "1", "x") + "</autre>"));
    EXPECT_TRUE(libelle(1).empty());
    EXPECT_TRUE(Langue().LanguesChargees);
}

TEST_F(MultilingueTest, NonNumericIdIsJournalledAndDropped)
{
    ASSERT_TRUE(charge("<langues>" + groupe("libelle", "5", "cinq") + groupe("libelle", "abc", "perdu") +
                       groupe("libelle", "12x", "aussi") + "</langues>"));
    // Both "abc" and "12x" are refused whole, so the slot stays at 5: "cinq" is replaced by
    // "perdu" and then by "aussi". Digits at the start of an id are not enough.
    EXPECT_EQ(libelle(5), "aussi") << "the id keeps its previous value";
    EXPECT_NE(journal().find("ImporteLibelles"), std::string::npos);
    EXPECT_NE(journal().find("abc"), std::string::npos);
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(MultilingueTest, MissingFileShowsTheBoxAndWritesNoDump)
{
    // These values are set beforehand to show that a failed load leaves both the old texts and the
    // loaded flag as they were.
    Langue().LibellesLangue[0] = "avant";
    Langue().LanguesChargees = true;
    EXPECT_FALSE(ChargeMultilingue(racine.path()));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, Echec + " " + fichier().string());
    EXPECT_EQ(boites.shown[0].titre, "error/erreur");
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteIconeAttention);
    EXPECT_EQ(libelle(1), "avant");
    EXPECT_TRUE(Langue().LanguesChargees);
    EXPECT_FALSE(std::filesystem::exists(racine / "langue" / "multilingue.txt"));
}

// Unlike a missing file, a file that can be read but holds no element still gets its dumps
// written, even though the load fails.
TEST_F(MultilingueTest, FileWithoutStartTagFailsWithEmptyDumps)
{
    EXPECT_FALSE(charge("<?xml version=\"1.0\"?>\n<!-- rien -->\n"));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "error/erreur");
    boites.shown.clear();
    EXPECT_FALSE(charge(""));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "error/erreur");
    EXPECT_FALSE(Langue().LanguesChargees);
    // A dump has one line per slot, ended by CR LF even when the slot is empty, so empty tables
    // give 400 and 150 bare line ends.
    std::string vide400, vide150;
    for (int i = 0; i < 400; ++i)
        vide400 += "\r\n";
    for (int i = 0; i < 150; ++i)
        vide150 += "\r\n";
    EXPECT_EQ(readFile(racine / "langue" / "multilingue.txt"), vide400);
    EXPECT_EQ(readFile(racine / "langue" / "multilingue2.txt"), vide150);
}

TEST_F(MultilingueTest, MalformedFileKeepsEarlierTextsThenAGoodFileImportsWhole)
{
    // Label 1 was complete before the document broke off, and texts are stored as they are read,
    // so it stays. The box title also differs from that of a file without any element.
    EXPECT_FALSE(charge("<langues>" + groupe("libelle", "1", "premier") + "<libelle><id>2</id><fr>second</fr>"));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "ChargeMultilingue");
    EXPECT_EQ(libelle(1), "premier");
    EXPECT_TRUE(std::filesystem::exists(racine / "langue" / "multilingue.txt"));
    // Here the fault is an end tag that matches no open element, where the file before simply
    // stopped too early.
    EXPECT_FALSE(charge("<langues><libelle><id>3</id><fr>trois</fr></libelle></oups></langues>"));
    // The unclosed elements of the bad files are forgotten: the next load starts from the root.
    ASSERT_TRUE(charge("<langues>" + groupe("libelle", "2", "deux") + groupe("message", "4", "quatre") + "</langues>"));
    EXPECT_EQ(libelle(2), "deux");
    EXPECT_EQ(message(4), "quatre");
}

TEST_F(MultilingueTest, DumpsHoldTheTablesCutAt300Characters)
{
    const std::string long_(350, 'x');
    ASSERT_TRUE(charge("<langues>" + groupe("libelle", "1", long_) + groupe("libelle", "3", "trois") +
                       groupe("message", "2", "deux") + "</langues>"));
    const std::string libelles = readFile(racine / "langue" / "multilingue.txt");
    // 311 is 300 characters and a line end, the empty line of label 2, then "trois" and its line
    // end: 300 + 2 + 2 + 5 + 2.
    EXPECT_EQ(libelles.substr(0, 311), std::string(300, 'x') + "\r\n\r\ntrois\r\n");
    // Message 1 is empty, so its line end comes first: 2 + 4 + 2 = 8.
    EXPECT_EQ(readFile(racine / "langue" / "multilingue2.txt").substr(0, 8), "\r\ndeux\r\n");
}

TEST_F(MultilingueTest, DeclaredCharsetsKeepTheirAccents)
{
    struct Cas {
        const char* declaration;
        std::string octets; // "Caméra à l'entrée" in that charset
    };
    // The dash and the euro sign do not exist in ISO-8859-1, so that case leaves them out. The
    // source text is UTF-8, so only the other two cases need zr8::ansi.
    const Cas cas[] = {{"windows-1252", zr8::ansi("Caméra à l'entrée – €")},
                       {"ISO-8859-1", zr8::ansi("Caméra à l'entrée")},
                       {"UTF-8", "Caméra à l'entrée – €"}};
    for (const Cas& c : cas) {
        // With the tables emptied for each charset, label 9 cannot pass on the text left by the
        // one before.
        Langue() = TablesLangue{};
        const std::string doc = std::string("<?xml version=\"1.0\" encoding=\"") + c.declaration + "\"?>\n<langues>" +
                                groupe("libelle", "9", c.octets) + "</langues>";
        ASSERT_TRUE(charge(doc)) << c.declaration;
        // Whatever charset the file declares, the tables hold windows-1252, so the UTF-8 file must
        // give the same bytes as the windows-1252 one.
        const std::string attendu = std::string(c.declaration) == "ISO-8859-1" ? zr8::ansi("Caméra à l'entrée")
                                                                               : zr8::ansi("Caméra à l'entrée – €");
        EXPECT_EQ(libelle(9), attendu) << c.declaration;
    }
}

// Calls the import step directly on a local table, with the dotted element path and the language
// tag that the file reader would pass.
TEST(ImporteLibelles, PathsOutsideTheRootResetTheIds)
{
    TablesLangue t;
    ImporteLibelles(t, "langues.libelle.id", "10", "fr");
    // The id 10 is kept as index 9. The value -1 below means no slot, so the text that follows it
    // is dropped even though its own path is valid.
    EXPECT_EQ(t.IdLibelle, 9);
    ImporteLibelles(t, "ailleurs.libelle.id", "3", "fr");
    EXPECT_EQ(t.IdLibelle, -1);
    ImporteLibelles(t, "langues.libelle.fr", "perdu", "fr");
    EXPECT_TRUE(std::all_of(t.LibellesLangue.begin(), t.LibellesLangue.end(), [](auto& s) { return s.empty(); }));
    // An empty prefix is not taken as a match, contrary to the usual meaning of a prefix test.
    EXPECT_FALSE(CheminCommencePar("langues", ""));
    EXPECT_TRUE(CheminCommencePar("langues.libelle", "langues"));
}

TEST_F(MultilingueTest, TheShippedFileLoadsInEachLanguage)
{
    const std::string livre = readFile(std::filesystem::path(ZR8_SOURCE_DIR) / "zozivezo/langue/multilingue.xml");
    ASSERT_FALSE(livre.empty());
    const std::pair<const char*, const char*> cas[] = {{"Francais", "Annuler"}, {"English", "Cancel"}, {"Deutsch", "Abbrechen"}};
    for (const auto& [langue, annuler] : cas) {
        // Without this reset, a label missing in one language would still show the text of the
        // language loaded before it.
        Langue() = TablesLangue{};
        Etat().Reglages.LangueInterface = langue;
        ASSERT_TRUE(charge(livre)) << langue;
        EXPECT_EQ(libelle(239), annuler) << langue;
        EXPECT_EQ(libelle(99), "Ok");
        EXPECT_EQ(Langue().NomsLangues[0], zr8::ansi("Français"));
    }
    // German was loaded last and into empty tables, so the gap shows as an empty text. The French
    // load that follows fills it without a reset.
    EXPECT_EQ(libelle(89), "") << "German gives no text for the label caption";
    Etat().Reglages.LangueInterface = "Francais";
    ASSERT_TRUE(charge(livre));
    EXPECT_EQ(libelle(89), zr8::ansi("Libellé"));
    EXPECT_FALSE(message(34).empty());
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(boites.shown.empty());
}

// The alarm rule page's second choice of each pair enables the list under it: its caption in the
// shipped file says so in French and English, never "none" while the list names cameras, inputs
// or recipients.
TEST_F(MultilingueTest, TheShippedListChoicesSayTheyUseTheList)
{
    const std::string livre = readFile(std::filesystem::path(ZR8_SOURCE_DIR) / "zozivezo/langue/multilingue.xml");
    const std::pair<const char*, const char*> cas[] = {{"Francais", "de la liste"}, {"English", "of the list"}};
    for (const auto& [langue, liste] : cas) {
        // Emptying the tables makes a caption missing in English show as empty in the failure
        // message, not as the French text of the round before.
        Langue() = TablesLangue{};
        Etat().Reglages.LangueInterface = langue;
        ASSERT_TRUE(charge(livre)) << langue;
        for (int numero : {307, 312, 316})
            EXPECT_NE(libelle(numero).find(liste), std::string::npos) << langue << " " << numero << ": " << libelle(numero);
    }
}

// The plates editor's file work without a window: the list and its export, the changes to
// plaques_v1.dat (one record per id, duplicates refused, new ids and numbers), camera lines and
// the INI.
#include <gtest/gtest.h>

#include "plates/cameras_plaque.h"
#include "plates/edition_plaque.h"
#include "plates/fixture_plaques.h"
#include "plates/ini_reglage_plaques.h"
#include "plates/liste_plaques.h"
#include "platform/cp1252.h"
#include "libs/store/fichier_plaques.h"

namespace fs = std::filesystem;
using namespace zr8::test;
using Etat = IssueEnregistrementPlaque::Etat;

namespace {

// Feeds hand-built plate and camera records to the editor's file functions, then checks both what
// they return and what they leave on disk. Plaque() turns the 573-byte record of RecordPlaque into
// the struct those functions take, so a saved record can be compared byte for byte with a freshly
// built one. EditionPlaque starts each of its tests from three known plates and keeps their bytes
// in avant; the tests outside it build their own folders or work in memory. Accented plates and
// messages are expected as Windows-1252 bytes, written as \x escapes.
ParametresPlaque Plaque(int32_t id, const std::string& texte, uint32_t numero, std::vector<int32_t> cameras = {})
{
    ParametresPlaque p;
    const std::string r = RecordPlaque(id, texte, numero, cameras);
    std::copy(r.begin(), r.end(), p.octets());
    return p;
}

TEST(ListePlaques, SortsWithoutRegardToCaseAndCountsLikeTheLabel)
{
    const std::vector<ParametresPlaque> plaques = {Plaque(1, "beta", 0), Plaque(2, "ALPHA", 0), Plaque(3, "Alpha", 0),
                                                   Plaque(4, "\xC9TE", 0), Plaque(5, "\xE9t", 0)};
    std::vector<std::pair<std::string, int32_t>> vues;
    for (const LignePlaque& l : LignesPlaques(plaques))
        vues.emplace_back(l.texte, l.id);
    // ALPHA and Alpha are equal once case is set aside and come out as they went in. Raw byte
    // order would put \xC9TE before \xE9t, since C9 is below E9; with case aside the shorter text
    // comes first.
    const std::vector<std::pair<std::string, int32_t>> attendues = {
        {"ALPHA", 2}, {"Alpha", 3}, {"beta", 1}, {"\xE9t", 5}, {"\xC9TE", 4}};
    EXPECT_EQ(vues, attendues);
    // Zero takes the singular, as in French; the plural starts at 2.
    EXPECT_EQ(TexteNombrePlaques(0), "0 plaque");
    EXPECT_EQ(TexteNombrePlaques(1), "1 plaque");
    EXPECT_EQ(TexteNombrePlaques(2), "2 plaques");
}

TEST(ListePlaques, ExportKeepsTheWholeNumberOfALongPlate)
{
    // 4294967295 is the largest 32-bit number. The record holds it with the same bits as -1, so
    // the export must read it as unsigned.
    const std::string texte = TexteExportPlaques(
        {Plaque(1, "ZZ", 1001), Plaque(2, "ABCDEFGHIJKLMNOPQRST", 4294967295u), Plaque(3, "aa", 0)});
    // A tab separates plate and number, and the last line ends in CR LF too. By raw bytes "aa"
    // would come last; here case is set aside.
    EXPECT_EQ(texte, "aa\t0\r\nABCDEFGHIJKLMNOPQRST\t4294967295\r\nZZ\t1001\r\n");
}

// Records 1 and 2 share the plate AB123, so only the id tells them apart. Record 3 has 20
// characters, filling bytes 8 to 27 of its record.
class EditionPlaque : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.EcritPlaques({RecordPlaque(1, "AB123", 1000, {7}), RecordPlaque(2, "AB123", 1001, {8}),
                        RecordPlaque(3, "ABCDEFGHIJKLMNOPQRST", 1002)});
        avant = d.RecordsPlaques();
    }
    DossiersPlaques d;
    std::vector<std::string> avant;
};

TEST_F(EditionPlaque, ModifyRewritesTheRecordOfItsLineOnly)
{
    // The plate passed in carries id 99, but the line's id 2 chooses the record and is the id that
    // stays in the file.
    const IssueEnregistrementPlaque issue = EnregistrePlaque(d.Donnees(), Plaque(99, "CD456", 2000, {9}), LignePlaque{"AB123", 2});
    ASSERT_EQ(issue.etat, Etat::Ecrit);
    const auto apres = d.RecordsPlaques();
    ASSERT_EQ(apres.size(), 3u);
    EXPECT_EQ(apres[0], avant[0]);
    EXPECT_EQ(apres[1], RecordPlaque(2, "CD456", 2000, {9})); // its id kept, the others' bytes too
    EXPECT_EQ(apres[2], avant[2]);
}

TEST_F(EditionPlaque, DeleteRemovesTheRecordOfItsLineOnly)
{
    EXPECT_TRUE(SupprimePlaque(d.Donnees(), LignePlaque{"AB123", 1}));
    // The file closes up after a delete: RecordsPlaques cuts it every 573 bytes, so a gap would
    // show up as a wrong record.
    EXPECT_EQ(d.RecordsPlaques(), (std::vector<std::string>{avant[1], avant[2]}));
    // A plate of exactly 20 characters is found by its line.
    EXPECT_TRUE(SupprimePlaque(d.Donnees(), LignePlaque{"ABCDEFGHIJKLMNOPQRST", 3}));
    EXPECT_EQ(d.RecordsPlaques(), (std::vector<std::string>{avant[1]}));
    // A line whose record went meanwhile changes nothing.
    EXPECT_FALSE(SupprimePlaque(d.Donnees(), LignePlaque{"AB123", 1}));
    EXPECT_EQ(d.RecordsPlaques(), (std::vector<std::string>{avant[1]}));
}

TEST_F(EditionPlaque, DuplicatePlateOrNumberIsRefusedWithNothingWritten)
{
    const struct {
        const char* plaque;
        // 1001 + 65536 is 66537, whose low 16 bits are 1001 again, the number of record 2.
        uint32_t numero;
        // Empty for a plate being added, otherwise the line being modified.
        std::optional<LignePlaque> origine;
        // When plate and number are both taken, the plate is the one reported: the two cases with
        // 1002 also collide with the number of record 3.
        DoublonPlaque doublon;
    } cas[] = {
        {"ab123", 5000, std::nullopt, DoublonPlaque::Plaque},                  // case aside
        {"NEW", 1001, std::nullopt, DoublonPlaque::Wiegand},
        {"NEW", 1001 + 65536, std::nullopt, DoublonPlaque::Wiegand},           // same 16 bits on the wire
        {"abcdefghijklmnopqrst", 1002, LignePlaque{"AB123", 1}, DoublonPlaque::Plaque},
        {"AB123", 1002, LignePlaque{"AB123", 1}, DoublonPlaque::Plaque},       // the other AB123
        {"XY", 1000, LignePlaque{"ABCDEFGHIJKLMNOPQRST", 3}, DoublonPlaque::Wiegand},
    };
    for (const auto& c : cas) {
        const IssueEnregistrementPlaque issue = EnregistrePlaque(d.Donnees(), Plaque(0, c.plaque, c.numero), c.origine);
        EXPECT_EQ(issue.etat, Etat::Doublon) << c.plaque;
        EXPECT_EQ(issue.doublon, c.doublon) << c.plaque;
        // An unchanged file also means that the next case starts from the same three records.
        EXPECT_EQ(d.RecordsPlaques(), avant) << c.plaque;
    }
    // A \x escape swallows every hex digit after it. These texts work because a "j", a space or
    // the end of the string follows.
    EXPECT_EQ(TexteDoublonPlaque(DoublonPlaque::Plaque), "Plaque d\xE9j\xE0 saisie");
    EXPECT_EQ(TexteDoublonPlaque(DoublonPlaque::Wiegand), "Num\xE9ro Wiegand d\xE9j\xE0 utilis\xE9");
}

TEST_F(EditionPlaque, OwnNumberAndNumberZeroAreNoDuplicates)
{
    // 1002 is already the number of record 3 itself, so the record being modified must be left out
    // of the comparison.
    EXPECT_EQ(EnregistrePlaque(d.Donnees(), Plaque(3, "RENAMED", 1002), LignePlaque{"ABCDEFGHIJKLMNOPQRST", 3}).etat,
              Etat::Ecrit);
    EXPECT_EQ(EnregistrePlaque(d.Donnees(), Plaque(4, "N1", 0), std::nullopt).etat, Etat::Ecrit);
    // The second plate with number 0 is the real check, as "N1" already holds 0 by now.
    EXPECT_EQ(EnregistrePlaque(d.Donnees(), Plaque(5, "N2", 0), std::nullopt).etat, Etat::Ecrit);
    // Three records from SetUp plus two added; the rename adds none.
    EXPECT_EQ(d.RecordsPlaques().size(), 5u);
}

TEST_F(EditionPlaque, ModifyOfARecordGoneMeanwhileWritesNothing)
{
    // AB123 exists under ids 1 and 2, yet id 42 does not: the save must not fall back on the
    // plate's text.
    const auto issue = EnregistrePlaque(d.Donnees(), Plaque(1, "AB123", 1000), LignePlaque{"AB123", 42});
    EXPECT_EQ(issue.etat, Etat::Introuvable);
    EXPECT_EQ(d.RecordsPlaques(), avant);
}

TEST_F(EditionPlaque, AddAppendsAndTakesAFreshIdWhenItsOwnWasTaken)
{
    ASSERT_EQ(EnregistrePlaque(d.Donnees(), Plaque(2, "NEW", 3000), std::nullopt).etat, Etat::Ecrit);
    const auto apres = d.RecordsPlaques();
    ASSERT_EQ(apres.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(apres.begin(), apres.begin() + 3), avant);
    // Id 2 belongs to another record, so the new one gets the highest id plus one: 3 + 1 = 4.
    EXPECT_EQ(apres[3], RecordPlaque(4, "NEW", 3000));
}

TEST(NouvellePlaque, EmptyOrMissingFileGivesNumber1000AndId1)
{
    DossiersPlaques d;
    const auto plaques = LitFichierPlaques(d.Donnees());
    // A missing file reads as an empty list, which is not the same result as a failed read.
    ASSERT_TRUE(plaques);
    EXPECT_TRUE(plaques->empty());
    EXPECT_EQ(ProchainNumeroWiegandPlaques(*plaques), 1000u);
    EXPECT_EQ(ProchainIdPlaque(*plaques), 1);
    ASSERT_EQ(EnregistrePlaque(d.Donnees(), Plaque(1, "FIRST", 1000), std::nullopt).etat, Etat::Ecrit);
    // The file is the bare record, with no header before it or trailer after it.
    EXPECT_EQ(d.Contenu(), RecordPlaque(1, "FIRST", 1000));
    // Next ones follow the highest id and number.
    d.EcritPlaques({RecordPlaque(7, "A", 70000), RecordPlaque(-3, "B", 5)});
    const auto deux = LitFichierPlaques(d.Donnees());
    // 7 is the highest id, so 8 follows; the negative id has no effect.
    EXPECT_EQ(ProchainIdPlaque(*deux), 8);
    // The next number is not cut to 16 bits: 70000 gives 70001.
    EXPECT_EQ(ProchainNumeroWiegandPlaques(*deux), 70001u);
}

TEST(NouvellePlaque, AFileThatCannotBeReadIsNeitherListedNorReplaced)
{
    DossiersPlaques d;
    // Reading a folder as a file fails whatever the user's rights, whereas permission bits would
    // not stop root.
    fs::create_directory(d.Plaques()); // a folder in place of the file
    EXPECT_FALSE(LitFichierPlaques(d.Donnees()));
    EXPECT_EQ(EnregistrePlaque(d.Donnees(), Plaque(1, "X", 1000), std::nullopt).etat, Etat::Echec);
    EXPECT_TRUE(fs::is_directory(d.Plaques()));
}

TEST(LigneCamera, IdIsReadFromCharacter200)
{
    ParametresCamera camera;
    const std::string r = RecordCamera(417, "CAM1");
    std::copy(r.begin(), r.end(), camera.octets());
    const std::string ligne = LigneCamera(camera);
    // Four label characters and 196 blanks make 200, so the id starts at index 200, counted from
    // 0.
    EXPECT_EQ(ligne, "CAM1" + std::string(196, ' ') + "417");
    const struct {
        std::string ligne;
        // 0 when no id can be read. In the last two cases 245 characters come first, so the cut at
        // 250 leaves only five digits, 12345.
        int32_t id;
    } cas[] = {
        {ligne, 417},
        {"CAM1", 0},                                       // no character 200
        {std::string(200, ' ') + "12abc", 12},
        {std::string(200, ' ') + "x12", 0},
        {std::string(245, ' ') + "12345678", 12345},       // blanks skipped; cut to 250 characters
        {std::string(200, ' ') + std::string(45, '0') + "12345678", 12345},
    };
    for (const auto& c : cas)
        EXPECT_EQ(IdLigneCamera(c.ligne), c.id) << c.ligne.size();
}

TEST(IniReglagePlaques, FirstLineNamesTheDataFolder)
{
    TempFolder programme;
    TempFolder lecteurs;
    // Stands in for the drives: a path on c: is expected under the folder "c" inside lecteurs.
    ScopedEnv drives("ZR8_DRIVES", lecteurs.path().string());
    using E = IniReglagePlaques::Etat;
    const struct {
        // No file and an empty file are different cases: the first gives Introuvable, the second
        // Incorrect.
        std::optional<std::string> contenu; // nothing: no INI
        E etat;
        // Compared only when the state is Ok.
        fs::path dossier;
    } cas[] = {
        {std::nullopt, E::Introuvable, {}},
        {"", E::Incorrect, {}},
        {"\r\n", E::Incorrect, {}},
        {"..\\ailleurs\r\n", E::Incorrect, {}},
        {"DONNEES\r\nautre\r\n", E::Ok, programme.path() / "DONNEES"},
        {"DONNEES", E::Ok, programme.path() / "DONNEES"}, // no line end: the last character stays
        {"c:\\zr8\\donnees\r\n", E::Ok, lecteurs.path() / "c" / "zr8" / "donnees"},
        {"/srv/zr8\n", E::Ok, "/srv/zr8"},
        // Folder names as typed (Windows-1252 in the file), named in UTF-8 on this disk.
        {zr8::ansi("Données\\Zürich µ\r\n"), E::Ok, programme.path() / "Données" / "Zürich µ"},
        {zr8::ansi("c:\\Café\\µ\r\n"), E::Ok, lecteurs.path() / "c" / "Café" / "µ"},
        {zr8::ansi("/srv/Zürich/Café µ\r\n"), E::Ok, "/srv/Zürich/Café µ"},
    };
    for (const auto& c : cas) {
        // Clears the INI of the case before, so that a case without one really has none. Removing
        // an absent file is no error.
        fs::remove(programme / NomIniReglagePlaques);
        if (c.contenu)
            writeFile(programme / NomIniReglagePlaques, *c.contenu);
        const IniReglagePlaques ini = LitIniReglagePlaques(programme.path());
        EXPECT_EQ(ini.etat, c.etat) << c.contenu.value_or("<none>");
        if (c.etat == E::Ok) {
            EXPECT_EQ(ini.dossier, c.dossier) << *c.contenu;
        }
    }
    // Folder and file name are joined by a backslash in this message, even after a folder written
    // with slashes.
    EXPECT_EQ(TexteErreurIni(E::Introuvable, "/opt/zr8"), "Fichier /opt/zr8\\ZR8_ReglagePlaques.ini introuvable");
    EXPECT_EQ(TexteErreurIni(E::Incorrect, "/opt/zr8"), "Fichier /opt/zr8\\ZR8_ReglagePlaques.ini incorrect");
}

} // namespace

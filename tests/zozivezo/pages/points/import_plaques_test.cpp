// The plate import on the table, without a window: the line chunks, the normalisation, the
// skipped duplicates (after normalisation, case ignored), the ids, the cameras and a full table.
#include <gtest/gtest.h>
#include <sstream>

#include "zozivezo/pages/import_plaques/import_plaques.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// Feeds text through string streams to the import functions and compares the resulting plate
// table, with no dialog involved. Small helpers wrap the calls: one collects the lines cut from a
// stream, others set up, import and list plates in the global table. The fixture empties that
// table and stores two plates before each of its tests, while the tests on lines, normalisation
// and camera lists work on plain values and need no such setup.
std::vector<std::string> Lignes(const std::string& texte)
{
    std::istringstream flux(texte);
    std::vector<std::string> lignes;
    std::string ligne;
    while (LitLigneImport(flux, ligne))
        lignes.push_back(ligne);
    return lignes;
}

// The function works in place on a zero-terminated buffer and may shorten the text. Returning
// c_str() builds a new string that ends at the new terminator; returning s would keep the old
// length and the leftover characters.
std::string Normalise(std::string s)
{
    NormalisePlaqueImport(s.data());
    return s.c_str();
}

std::vector<std::string> Plaques()
{
    std::vector<std::string> p;
    for (int32_t i = 0; i < Tables().NbPlaques; ++i)
        p.push_back(Tables().ParametresPlaques[std::size_t(i)].Plaque());
    return p;
}

// The Wiegand number is never 0 for the ids used here (id 7 gives 1007), which sets stored plates
// apart from imported ones, whose number is 0. The plate count is left to the caller.
void PosePlaque(int index, int32_t id, const char* plaque)
{
    ParametresPlaque& p = Tables().ParametresPlaques[std::size_t(index)];
    p = ParametresPlaque{};
    p.FixeId(id);
    p.FixePlaque(plaque);
    p.FixeNumeroWiegand(1000 + uint32_t(id));
}

ResultatImport Importe(const std::string& texte, bool remplacer, std::vector<int32_t> cameras = {})
{
    std::istringstream flux(texte);
    return ImportePlaques(flux, remplacer, cameras);
}

class ImportPlaques : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        // The higher id comes first, so an import that took the last id plus one would give 4
        // instead of the expected 8.
        PosePlaque(0, 7, "AB123CD");
        PosePlaque(1, 3, "XY-1");
        Tables().NbPlaques = 2;
    }
};

TEST(LignesImport, ChunksLineEndsAndLastLine)
{
    // 299 characters are exactly one full chunk, so two more characters must come out as a second
    // line, "bc".
    const std::string longue(299, 'a');
    const struct {
        std::string texte;
        std::vector<std::string> lignes;
    } cas[] = {
        {"a\r\nb\n\r\nc", {"a", "b", "", "c"}},   // CR LF, LF, a blank line, a last line without end
        {longue + "bc\r\n", {longue, "bc"}},       // a longer line in chunks
        {longue + "\r\nd\n", {longue, "d"}},      // a line end after a full chunk makes no empty line
        {"x\ry\n", {"x\ry"}},                     // a lone CR is a character
        {"", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Lignes(c.texte), c.lignes) << c.texte.substr(0, 20);
}

TEST(NormalisationImport, CapitalsAndDigitsOnly)
{
    const std::pair<const char*, const char*> cas[] = {
        {"ab-123-cd", "AB123CD"}, {" 12 é?z", "12Z"}, {"", ""}, {"--", ""}};
    for (const auto& [entree, sortie] : cas)
        EXPECT_EQ(Normalise(entree), sortie) << entree;
}

TEST_F(ImportPlaques, CompleteAppendsWithNextIdsCamerasAndNoWiegand)
{
    const int32_t cameras[] = {12, 10};
    // The second plate has 23 characters and is cut to its first 20. The cameras are given as 12
    // then 10 to show that their order is kept, not sorted.
    const ResultatImport r = Importe("gh-456-ij\nABCDEFGHIJ0123456789KLM\n", false, {12, 10});
    EXPECT_EQ(r.ajoutees, 2);
    EXPECT_FALSE(r.tablePleine);
    ASSERT_EQ(Plaques(), (std::vector<std::string>{"AB123CD", "XY-1", "GH456IJ", "ABCDEFGHIJ0123456789"}));
    for (int i = 2; i < 4; ++i) {
        const ParametresPlaque& p = Tables().ParametresPlaques[std::size_t(i)];
        // The highest stored id is 7, so the plates at index 2 and 3 get 8 and 9.
        EXPECT_EQ(p.Id(), 6 + i) << "the highest id + 1";
        EXPECT_EQ(p.NumeroWiegand(), 0u);
        auto liste = p.ListeCameras();
        EXPECT_EQ(liste.compte(), 2);
        EXPECT_EQ(liste.entier(0), cameras[0]);
        EXPECT_EQ(liste.entier(1), cameras[1]);
        EXPECT_EQ(liste.entier(2), 0);
    }
}

TEST_F(ImportPlaques, NormalisedDuplicatesAreSkippedCaseIgnored)
{
    // Of eight lines, three are added: "zz 9" as ZZ9, the first blank line, and xy1 as XY1. The
    // other five repeat a plate already present; "-" is one of them, since it normalises to the
    // blank plate.
    const ResultatImport r = Importe("ab-123-cd\nAB123CD\nzz 9\nZZ9\n\n\n-\nxy1\n", false);
    EXPECT_EQ(Plaques(), (std::vector<std::string>{"AB123CD", "XY-1", "ZZ9", "", "XY1"}))
        << "one blank plate; XY1 differs from the stored XY-1";
    EXPECT_EQ(r.ajoutees, 3);
    EXPECT_EQ(r.ignorees, 5);
}

TEST_F(ImportPlaques, ReplaceRestartsIdsAtOne)
{
    // The ids 7 and 3 stored by the fixture no longer count once the table is replaced. B stays
    // before A, as the import itself does not sort.
    Importe("b\na\n", true, {11});
    EXPECT_EQ(Plaques(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(Tables().ParametresPlaques[0].Id(), 1);
    EXPECT_EQ(Tables().ParametresPlaques[1].Id(), 2);
}

TEST_F(ImportPlaques, AFullTableStopsAndSaysSo)
{
    std::string texte;
    for (int i = 0; i < 5000; ++i)
        texte += "P" + std::to_string(i) + "\r\n";
    // Exactly 5000 plates for 5000 places: the full mark is set when a plate finds no room, not
    // when the last place is taken.
    ResultatImport r = Importe(texte, true);
    EXPECT_EQ(Tables().NbPlaques, 5000);
    EXPECT_FALSE(r.tablePleine) << "the file ended as the table filled";
    r = Importe("AUTRE\n", false);
    EXPECT_TRUE(r.tablePleine);
    EXPECT_EQ(r.ajoutees, 0);
    EXPECT_EQ(Tables().NbPlaques, 5000);
}

TEST(CamerasImport, ThirdFieldOfTheFirstTenLines)
{
    std::vector<std::string> lignes;
    for (int i = 0; i < 11; ++i)
        lignes.push_back(LigneCameraImport("CAM" + std::to_string(i), 20 + i));
    // The two bad lines, one with a third field that is no number and one with a negative id, are
    // passed over without using up one of the ten places. The ids 20 to 29 are therefore kept, and
    // 30 is the one left out.
    lignes.insert(lignes.begin() + 1, "cassée \t0 \tx");
    lignes.insert(lignes.begin() + 2, "négative \t0 \t-4");
    EXPECT_EQ(CamerasImport(lignes), (std::vector<int32_t>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    // The name is padded to 100 characters, here 4 + 96, which pushes the fields after it out of
    // sight in the list.
    EXPECT_EQ(LigneCameraImport("CAM1", 10), std::string("CAM1") + std::string(96, ' ') + " \t0 \t10");
}

} // namespace

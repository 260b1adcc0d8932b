// The search dialog's camera table from sites' parameter files built byte by byte, and the
// parsing of result lines.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/recherche/parametres_fixture.h"
#include "viewer/search/cameras_recherche.h"
#include "viewer/search/ligne_resultat.h"
#include "viewer/search/vignette_resultat.h"

namespace fs = std::filesystem;
using namespace zr8::test;
using namespace recherche_test;

namespace {

// Sites are written to temporary folders with Site(), loaded together by ChargeCamerasRecherche,
// and the resulting table is checked by position. Cameras() and Ids() both number from 1, so a
// site given the same n in each has all its cameras on a channel. The other tests need no site:
// they pass result lines to AnalyseLigneResultat and thumbnail paths to the readers, checking
// refused input as well as good.
std::vector<Camera> Cameras(int n, const std::string& prefixe)
{
    std::vector<Camera> c;
    for (int i = 1; i <= n; ++i)
        c.push_back({i, prefixe + std::to_string(i)});
    return c;
}

std::vector<int32_t> Ids(int n)
{
    std::vector<int32_t> ids;
    for (int i = 1; i <= n; ++i)
        ids.push_back(i);
    return ids;
}

} // namespace

TEST(CamerasRecherche, FirstThreeHundredActiveCamerasOfTheChannelTables)
{
    TempFolder d;
    // Three sites of 101 cameras make 303, three more than the table takes.
    for (const char* s : {"A", "B", "C"})
        Site(d / s, Cameras(101, s), RecordEnregistreur(Ids(101), 101, 6000));
    const auto t = ChargeCamerasRecherche({{d / "A", "A", "10.0.0.1"}, {d / "B", "B", "10.0.0.2"}, {d / "C", "C", "10.0.0.3"}});
    ASSERT_EQ(t.Cameras.size(), 300u);
    ASSERT_EQ(t.Libelles.size(), 300u);
    EXPECT_EQ(t.Libelles.front(), "A:A1");
    // Site A fills indexes 0 to 100, so 101 is the first camera of B.
    EXPECT_EQ(t.Libelles[101], "B:B1");
    EXPECT_EQ(t.Cameras[101].Nom, "B1");
    EXPECT_EQ(t.Cameras[101].AdresseEnregistreur, "10.0.0.2");
    // A and B take 202 places, which leaves 98 for C; its last three cameras are dropped.
    EXPECT_EQ(t.Libelles.back(), "C:C98");
}

TEST(CamerasRecherche, CamerasOutsideTheChannelsAndBrokenSitesAreSkipped)
{
    TempFolder d;
    std::vector<Camera> cameras{{1, "ENTREE"}, {2, "INACTIVE", false}, {3, "HORS-VOIES"}, {4, "MJPEG", true, 1, true},
                                {5, "MJPEG-BRUT", true, 1, false}};
    // Camera 3 sits in the table past the channel count.
    Site(d / "un", cameras, RecordEnregistreur({1, 2, 4, 5, 3}, 4, 6100));
    // The recorder record is cut short while the camera file is good: the whole site must be
    // skipped.
    Site(d / "court", Cameras(2, "X"), RecordEnregistreur(Ids(2), 2, 6000).substr(0, 7804));
    Site(d / "sans-cameras", {}, RecordEnregistreur(Ids(2), 2, 6000));
    fs::remove(d / "sans-cameras" / "cameras_v1.dat");
    // The good site comes last, so a broken one must not stop the loading. With no site name, the
    // labels have no prefix.
    const auto t = ChargeCamerasRecherche({{d / "court", {}, "a"}, {d / "sans-cameras", {}, "b"}, {d / "un", {}, "c"}});
    ASSERT_EQ(t.Libelles, (std::vector<std::string>{"ENTREE", "MJPEG", "MJPEG-BRUT"}));
    EXPECT_EQ(t.Cameras[0].PortEnregistreur, 6100);
    EXPECT_EQ(t.Cameras[0].Racine, "c:\\rec\\ENTREE");
    EXPECT_EQ(t.Cameras[0].CodecEnregistre, 2);
    EXPECT_EQ(t.Cameras[1].CodecEnregistre, 0); // MJPEG encoded on the fly is recorded as MPEG-4
    EXPECT_EQ(t.Cameras[2].CodecEnregistre, 1);
}

TEST(LigneResultat, DatesTimesAndSeparators)
{
    struct Cas {
        std::string ligne;
        bool lue;
        std::string date, heure, camera;
        int heures, minutes, secondes;
    };
    // Hours and minutes may be separated by H or a colon, and seconds may be absent. The camera is
    // all the text up to "->", inner blanks included, so a line without that arrow is refused.
    const std::vector<Cas> cas{
        {zr8::ansi("Le 14/12/2026 à 10H05 : CAM1->Mouvement détecté"), true, "14/12/2026", "10H05", "CAM1", 10, 5, 0},
        {zr8::ansi("Le 14-12-2026 à 23H59 : PARKING NORD->Objet suspect détecté"), true, "14-12-2026", "23H59",
         "PARKING NORD", 23, 59, 0},
        {zr8::ansi("Le 01/02/2027 à 08:09:37 : CAM2->Badge"), true, "01/02/2027", "08:09:37", "CAM2", 8, 9, 37},
        {zr8::ansi("Le 01/02/2027 à 08H09M07 : CAISSE 1           CAM3->x"), true, "01/02/2027", "08H09M07",
         "CAISSE 1           CAM3", 8, 9, 7},
        {zr8::ansi("Le 14/12/2026 à 10H05 : CAM1 Mouvement"), false},
        {zr8::ansi("Le 14/12/2026"), false},
        {zr8::ansi("Le 14/12/2026 à 10H05"), false},
        {"", false},
    };
    for (const Cas& c : cas) {
        const auto l = AnalyseLigneResultat(c.ligne);
        ASSERT_EQ(l.has_value(), c.lue) << c.ligne;
        // A refused line has no fields to compare, and reading the empty optional would be
        // invalid.
        if (!l)
            continue;
        EXPECT_EQ(l->Date, c.date);
        EXPECT_EQ(l->Heure, c.heure);
        EXPECT_EQ(l->Camera, c.camera);
        EXPECT_EQ(NombreA(l->Heure, 0, 2), c.heures);
        EXPECT_EQ(NombreA(l->Heure, 3, 2), c.minutes);
        // A five-character time such as "10H05" has nothing at position 6, and the result must
        // then be 0.
        EXPECT_EQ(NombreA(l->Heure, 6, 2), c.secondes);
    }
    // The slashes become dashes, which is how the day folders are named.
    EXPECT_EQ(DateDossier(*AnalyseLigneResultat(cas[0].ligne)), "14-12-2026");
}

TEST(Vignette, PathDctSecondAndSizeLimit)
{
    EXPECT_EQ(CheminVignette("c:\\rec\\CAM1", "14-12-2026", 10, 5), "c:\\rec\\CAM1\\14-12-2026\\10\\14-12-2026-10-05.jpg");
    TempFolder d;
    const std::string chemin = CheminVignette("c:\\rec\\CAM1", "14-12-2026", 10, 5);
    // Both readers return an empty result when the file is absent.
    EXPECT_FALSE(LitVignette(chemin, d.path()));
    EXPECT_FALSE(SecondeEvenement(chemin, d.path()));
    const fs::path dossier = d / "c/rec/CAM1/14-12-2026/10";
    fs::create_directories(dossier);
    // Ten bytes over the limit: the image is cut to the maximum size, not refused.
    writeFile(dossier / "14-12-2026-10-05.jpg", std::string(TailleMaxVignette + 10, 'x'));
    // The line ending after the number must not disturb the value read.
    writeFile(dossier / "14-12-2026-10-05.dct", "37\r\n");
    EXPECT_EQ(LitVignette(chemin, d.path())->size(), TailleMaxVignette);
    EXPECT_EQ(SecondeEvenement(chemin, d.path()), 37);
    // A path that climbs with ".." gives no image.
    EXPECT_FALSE(LitVignette("c:\\rec\\..\\..\\etc\\x.jpg", d.path()));
}

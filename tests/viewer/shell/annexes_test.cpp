// The side windows' files and rules without a window: device input labels, the geometry file,
// screen names, camera lines across sites, maintenance lines and the advertising settings, on
// byte-built files in a temporary root.
#include <gtest/gtest.h>

#include "support/octets_enregistrement.h"
#include "support/temp_folder.h"
#include "viewer/shell/annexes/fichiers_annexes.h"
#include "viewer/shell/annexes/libelles_es.h"
#include "viewer/shell/annexes/publicite.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// The identifier goes at offset 4 and the label at offset 8, the two fields the lookup by device
// needs. Records are joined end to end to make a device file.
std::string Peripherique(int32_t id, const std::string& libelle)
{
    std::string r = RecordVide(27803);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    return r;
}

std::string Camera(const std::string& libelle)
{
    std::string r = RecordVide(15928);
    PoseTexte(r, 8, libelle);
    return r;
}

// racine is declared before donnees because members are initialised in declaration order and
// donnees is built from it. Each test gets a new object, so no file passes from one test to
// another.
class FichiersAnnexes : public ::testing::Test {
protected:
    FichiersAnnexes() { fs::create_directories(donnees); }
    TempFolder racine;
    fs::path donnees = racine / "DONNEES";
};

TEST_F(FichiersAnnexes, InputAndOutputLabels)
{
    writeFile(donnees / "Porte.csv", "l1\tm1\t\r\nsans tab\r\nA\tB\t\r\nseul\tsortie\r\n");
    writeFile(donnees / "Deux.csv", "a\tb\t\r\nc\td\t\r\n");
    // Line numbers count from 1. A default label is the device name, then e for an input or s for
    // an output with the number asked for, even 0 or -1. The last name has 21 characters and the
    // default keeps 20 of them.
    struct Cas {
        const char* nom;
        bool entree;
        int numero;
        const char* attendu;
    } cas[] = {
        {"Porte", true, 3, "A"},
        {"Porte", false, 3, "B"},
        {"Porte", true, 1, "l1"},
        {"Porte", true, 2, "Porte (e2)"},         // no TAB: both defaults
        {"Porte", false, 2, "Porte (s2)"},
        {"Porte", true, 4, "seul"},               // the input's TAB is there
        {"Porte", false, 4, "Porte (s4)"},        // the output's TAB is not
        {"Deux", true, 5, "Deux (e5)"},           // the file ends first
        {"Deux", true, 0, "Deux (e0)"},           // no line read
        {"Deux", false, -1, "Deux (s-1)"},
        {"PORTE", true, 3, "A"},                  // the file found without regard to case
        {"Absent", false, 1, "Absent (s1)"},      // no label file
        {"UnNomDePlusDeVingtCar", true, 7, "UnNomDePlusDeVingtCa (e7)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LibelleEntreeSortie(donnees, c.nom, c.entree, c.numero), c.attendu) << c.nom << " " << c.numero;
}

TEST_F(FichiersAnnexes, LabelsLongerThanFiftyAreCut)
{
    // Each label is cut on its own: the output label still starts after the TAB that follows all
    // 60 x, not after the fiftieth character.
    writeFile(donnees / "Long.csv", std::string(60, 'x') + "\t" + std::string(70, 'y') + "\t\r\n");
    EXPECT_EQ(LibelleEntreeSortie(donnees, "Long", true, 1), std::string(50, 'x'));
    EXPECT_EQ(LibelleEntreeSortie(donnees, "Long", false, 1), std::string(50, 'y'));
}

TEST_F(FichiersAnnexes, ALabelNeverReadsOutsideDonnees)
{
    // The two files hold different words, so the label returned tells which one was read. Either
    // kind of slash in the name becomes an underscore, which turns "../x" into the file name
    // ".._x.csv" inside donnees.
    writeFile(racine / "x.csv", "dehors\tdehors\t\r\n");
    writeFile(donnees / ".._x.csv", "dedans\tdedans\t\r\n");
    EXPECT_EQ(LibelleEntreeSortie(donnees, "../x", true, 1), "dedans");
    EXPECT_EQ(LibelleEntreeSortie(donnees, "..\\x", true, 1), "dedans");
    EXPECT_EQ(LibelleEntreeSortie(donnees, "..", true, 1), ".. (e1)");
}

TEST_F(FichiersAnnexes, DeviceLabelsThroughTheDeviceFile)
{
    // The lookup takes two steps: the identifier gives the device's label, and that label names
    // the csv file. "court" is a tail shorter than a record and must not disturb the two whole
    // ones before it.
    writeFile(donnees / "peripheriques_v2.dat", Peripherique(3, "Hall") + Peripherique(7, "Quai") + "court");
    writeFile(donnees / "Quai.csv", "e1\ts1\t\r\n");
    EXPECT_EQ(NomEntreeSortie(donnees, 7, 1, 1), "e1");
    EXPECT_EQ(NomEntreeSortie(donnees, 7, 1, 0), "s1");
    // Hall is a known device without a csv file, so the default label is built; an unknown device
    // gives an empty string instead.
    EXPECT_EQ(NomEntreeSortie(donnees, 3, 2, 1), "Hall (e2)");
    EXPECT_EQ(NomEntreeSortie(donnees, 9, 1, 1), "");     // no such device
    EXPECT_EQ(NomEntreeSortie(racine / "vide", 7, 1, 1), ""); // no device file
}

TEST_F(FichiersAnnexes, GeometryFileIsRewrittenWithCrLf)
{
    // The first write makes 18 bytes and the second only 12, so a file that was not truncated
    // would keep old digits at its end.
    ASSERT_EQ(EcritPositionAlarmes(racine.path(), {10, 20, 300, 400}), 0);
    ASSERT_EQ(EcritPositionAlarmes(racine.path(), {1, 2, 3, 4}), 0);
    EXPECT_EQ(readFile(racine / "alarmesperiph.ini"), "1\r\n2\r\n3\r\n4\r\n");
    // The missing folder is not created; the failure comes back as -1.
    EXPECT_EQ(EcritPositionAlarmes(racine / "absent", {1, 2, 3, 4}), -1);
}

TEST_F(FichiersAnnexes, PaneOnePictureArea)
{
    // The expected values add up as 50 + 4 + 18 = 72 and 100 + 6 = 106, with the height reduced to
    // 240 - 18 = 222 and the width kept.
    EXPECT_EQ(RectangleSurPanel1(100, 50, {4, 6, 320, 240}, 18), (Rectangle{72, 106, 320, 222}));
}

TEST_F(FichiersAnnexes, ScreenNames)
{
    // The extension matches in either case, and the 22-character name is listed with its first 20
    // characters. The text file is left out, and so is the folder below although its name ends in
    // .moz.
    for (const char* f : {"Hall.moz", "Parking.MOZ", "UnTresLongNomDEcran123.moz", "autre.txt"})
        writeFile(donnees / f, "x");
    fs::create_directories(donnees / "dossier.moz");
    EXPECT_EQ(ListeEcrans(donnees), (std::vector<std::string>{"Hall", "Parking", "UnTresLongNomDEcran1"}));
    EXPECT_EQ(NomEcranChoisi("Hall.moz"), "Hall");
    // Removing the extension here would leave an empty name, so the text is kept whole.
    EXPECT_EQ(NomEcranChoisi(".moz"), ".moz");
    EXPECT_EQ(NomEcranChoisi("Hall"), "Hall");
    // An existing file is found whatever the case and returned with its name as on disk. The next
    // name matches no file, yet still gets a path, with its slash replaced; only the empty name
    // gives none.
    EXPECT_EQ(FichierEcran(donnees, "hall"), donnees / "Hall.moz");
    EXPECT_EQ(FichierEcran(donnees, "../x"), donnees / ".._x.moz");
    EXPECT_EQ(FichierEcran(donnees, ""), std::nullopt);
}

TEST_F(FichiersAnnexes, CameraLinesOfEverySite)
{
    fs::create_directories(donnees / "Nord");
    fs::create_directories(donnees / "Sud");
    // The file holds Entree before Caisse while the expected list is in alphabetical order, so the
    // lines are sorted. The incomplete tail adds no line, nor do Sud, which has no camera file,
    // and the site named "..".
    writeFile(donnees / "Nord" / "cameras_v1.dat", Camera("Entree") + Camera("Caisse") + "incomplet");
    ListeSites sites;
    sites.Sites = {{"Nord", "", 0}, {"Sud", "", 0}, {"..", "", 0}};
    EXPECT_EQ(LignesCamerasSites(donnees, sites), (std::vector<std::string>{"Caisse@Nord", "Entree@Nord"}));
    ListeSites aucun;
    aucun.Sites = {{"Sud", "", 0}};
    EXPECT_TRUE(LignesCamerasSites(donnees, aucun).empty());
}

TEST_F(FichiersAnnexes, CameraLineSplitAtTheFirstAt)
{
    const auto c = DecoupeLigneCamera("Cam@Site@2");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Camera, "Cam");
    EXPECT_EQ(c->Site, "Site@2");
    EXPECT_FALSE(DecoupeLigneCamera("sans arobase"));
}

TEST_F(FichiersAnnexes, MaintenanceLines)
{
    const auto lignes = LignesMaintenance([](int voie) {
        EtatThreadsVoie e;
        if (voie == 0)
            e = {{1, 2, 3, 4}, {5, 6, 7, 8}};
        return e;
    });
    ASSERT_EQ(lignes.size(), 16u);
    EXPECT_EQ(lignes[0], "01     01        02     03      04                 5          6          7          8");
    EXPECT_EQ(lignes[15], "16     00        00     00      00                 0          0          0          0");
}

TEST_F(FichiersAnnexes, AdvertisingSettings)
{
    const fs::path pub = racine / "PUB";
    fs::create_directories(pub / "Images");
    // The settings name this file in lower case and with a backslash, so finding it needs both
    // differences to be bridged.
    writeFile(pub / "Images" / "Affiche.BMP", "image");
    // This picture really exists, so the "outside the folder" case cannot pass merely because its
    // file is absent.
    writeFile(racine / "x.bmp", "dehors");
    struct Cas {
        const char* nom;
        std::optional<std::string> fichier;
        bool charge;
        int32_t intervalle, duree;
    } cas[] = {
        {"picture, 5, 30", "images\\affiche.bmp\r\n5\r\n30\r\n", true, 5, 30},
        {"last line without end", "images\\affiche.bmp\r\n5\r\n30", true, 5, 30},
        {"values missing", "images\\affiche.bmp\r\n", true, 0, 0},
        {"picture that cannot load", "images\\affiche.bmp\r\n5\r\n30\r\n", false, 0, 0},
        {"picture missing", "absente.bmp\r\n5\r\n30\r\n", true, 0, 0},
        {"outside the folder", "..\\x.bmp\r\n5\r\n30\r\n", true, 0, 0},
        {"missing file", std::nullopt, true, 0, 0},
    };
    for (const Cas& c : cas) {
        // Without this removal the "missing file" case would read the settings left by the case
        // before it.
        fs::remove(pub / "pub.ini");
        if (c.fichier)
            writeFile(pub / "pub.ini", *c.fichier);
        std::vector<fs::path> chargees;
        // The loader's answer decides the outcome: when it refuses the picture, both durations
        // stay 0 even though the file gives 5 and 30.
        const ReglagePublicite r = LitPublicite(pub, [&](const fs::path& image) {
            chargees.push_back(image);
            return c.charge && fs::exists(image);
        });
        EXPECT_EQ(r.PubIntervalle, c.intervalle) << c.nom;
        EXPECT_EQ(r.PubDuree, c.duree) << c.nom;
        // rfind with position 0 matches only at the start of the path. The added slash keeps a
        // sibling folder whose name merely begins with PUB from passing.
        for (const fs::path& image : chargees)
            EXPECT_EQ(image.string().rfind(pub.string() + "/", 0), 0u) << c.nom;
    }
}

TEST_F(FichiersAnnexes, AdvertisingShowsAndHidesAtItsBounds)
{
    // The interval counts in units of 60 clock steps and the duration in single steps: 2 shows the
    // picture at t0 + 120, not at 119, and 10 hides it at t0 + 10, not at 9. No value means no
    // change.
    ReglagePublicite r;
    r.PubIntervalle = 2;
    r.PubDuree = 10;
    const int64_t t0 = 1000;
    EXPECT_EQ(BasculePublicite(false, false, t0 + 119, t0, r), std::nullopt);
    EXPECT_EQ(BasculePublicite(false, false, t0 + 120, t0, r), true);
    EXPECT_EQ(BasculePublicite(false, true, t0 + 9, t0, r), std::nullopt);
    EXPECT_EQ(BasculePublicite(false, true, t0 + 10, t0, r), false);
    EXPECT_EQ(BasculePublicite(true, false, t0 + 500, t0, r), std::nullopt); // live mode
    // A zero or negative interval, or a zero duration, turns the advertising off however long the
    // wait.
    for (auto [intervalle, duree] : {std::pair{0, 10}, std::pair{2, 0}, std::pair{-1, 10}}) {
        r.PubIntervalle = intervalle;
        r.PubDuree = duree;
        EXPECT_EQ(BasculePublicite(false, false, t0 + 100000, t0, r), std::nullopt);
    }
}

} // namespace

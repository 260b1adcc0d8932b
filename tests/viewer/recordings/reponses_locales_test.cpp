// The playback queries answered from a recording tree: hour and minute flags, a minute's state
// with and without the detail flag, density and count, plate and face readings, and the three
// day listings byte for byte (Windows-1252, CR LF), written into listing files of their own.
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

namespace fs = std::filesystem;

namespace {

// A Windows path in capitals, while the files are written under c/rec/cam1: the answers hold only
// if the drive becomes a folder and case is ignored.
const std::string Racine = "c:\\rec\\CAM1";
const std::string Date = "14-12-2026";
constexpr int H264 = 2, Mjpeg = 1;

// Low byte first whatever the host: le32(42) is 2A 00 00 00. The braces build the string from four
// chars, so its zero bytes are kept.
std::string le32(uint32_t v)
{
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}

// Each test gets a fresh recording tree. jour() names its day for the functions that read the tree
// directly; locale() gives a connection that answers from the same tree, so both ways can be
// compared.
class ReponsesLocales : public ::testing::Test {
protected:
    // Hour 10: minute 0 video only; 1 motion (density 42) and plates; 2 an object; 3 three plate
    // lines; 4 faces; 5 a short motion file and a short count file; 6 a count of 7; 7 a plate line
    // without its time. Hour 11: video only. Hour 12: motion at minute 30 (capitals). Hour 13: MJPEG.
    void SetUp() override
    {
        minute(10, 0, ".264", "v");
        minute(10, 1, ".264", "v");
        minute(10, 1, ".mvt", le32(42));
        minute(10, 1, ".plq", "14-12-2026 10:01:05\tAB123CD\n");
        minute(10, 2, ".264", "v");
        minute(10, 2, ".obj", "010;objet;\n");
        minute(10, 3, ".plq", "x\n14-12-2026 10:03:12\tA8123CD\r\n14-12-2026 10:03:40\tXY456ZT\n");
        minute(10, 4, ".rcf", "005;0;Dupont Jean;\n017;x;MARTIN;\nsans champs\n020;;\n");
        minute(10, 5, ".mvt", "\x01\x02");
        minute(10, 5, ".cdp", "\x07\x00\x00");
        minute(10, 6, ".cdp", le32(7));
        minute(10, 7, ".plq", "10:07\tAB123CD\n");
        minute(11, 0, ".264", "v");
        ecrit(dossier.path() / "c/rec/cam1" / Date / "12" / (Date + "-12-30.MVT"), le32(1));
        minute(13, 0, ".mjp", "v");
    }

    // Builds names such as 10/14-12-2026-10-01.mvt; hour and minute are padded to two digits.
    void minute(int heure, int m, const std::string& extension, const std::string& octets)
    {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/%s-%02d-%02d%s", heure, Date.c_str(), heure, m, extension.c_str());
        ecrit(dossier.path() / "c/rec/cam1" / Date / nom, octets);
    }
    static void ecrit(const fs::path& fichier, const std::string& octets)
    {
        fs::create_directories(fichier.parent_path());
        zr8::test::writeFile(fichier, octets);
    }
    JourLocal jour() const { return {dossier.path(), Racine, Date}; }
    ConnexionControle locale() const
    {
        ReglagesControle r;
        r.modeLocal = true;
        r.disques = dossier.path();
        return ConnexionControle(r);
    }

    zr8::test::TempFolder dossier;
    // Must stay declared after dossier: members are initialised in declaration order, and this one
    // reads dossier's path.
    zr8::test::ScopedEnv travail{"ZR8_RUNTIME_DIR", (dossier.path() / "run").string()};
};

TEST_F(ReponsesLocales, HoursAndMinutesFlags)
{
    // An event outranks plain video: hour 10 holds both and gives 2, hour 11 holds video alone and
    // gives 1.
    EXPECT_EQ(AlarmesHeureLocale(jour(), 10, H264), 2);
    EXPECT_EQ(AlarmesHeureLocale(jour(), 11, H264), 1);
    EXPECT_EQ(AlarmesHeureLocale(jour(), 12, H264), 2); // ".MVT" counts without regard to case
    EXPECT_EQ(AlarmesHeureLocale(jour(), 13, H264), 0); // another codec's video
    EXPECT_EQ(AlarmesHeureLocale(jour(), 13, Mjpeg), 1);
    EXPECT_EQ(AlarmesHeureLocale(jour(), 9, H264), 0);  // no hour folder
    EXPECT_EQ(AlarmesHeureLocale({dossier.path(), Racine, "15-12-2026"}, 10, H264), 0);

    // The two flags exclude each other: hour 10 has video too, yet only its event flag is set.
    // Hour 13 has neither, its video being of the other codec.
    const Drapeaux24 h = Alarmes24HeuresLocales(jour(), H264);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(h.evenement[i], i == 10 || i == 12) << i;
        EXPECT_EQ(h.enregistrement[i], i == 11) << i;
    }
    // Minute 5 is an event through its motion file, though that file is too short to give a
    // density. Minute 6, with only a count file, sets no flag.
    const Drapeaux60 m = AlarmesMinutesLocales(jour(), 10, H264);
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(m.evenement[i], (i >= 1 && i <= 5) || i == 7) << i;
        EXPECT_EQ(m.enregistrement[i], i == 0) << i;
    }
    EXPECT_EQ(AlarmesMinutesLocales(jour(), 9, H264).evenement, (std::array<bool, 60>{}));
}

TEST_F(ReponsesLocales, AMinutesStateWithAndWithoutDetail)
{
    // With detail: 1 video, 2 motion, 3 object, 4 plate, 5 face; without it, 2 to 5 all become 2.
    // Minute 1 has motion and plates and gives 2, so motion comes before plates.
    struct Cas {
        int minute, detaille, simple;
    } cas[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 2}, {3, 4, 2}, {4, 5, 2}, {6, 0, 0}, {59, 0, 0}};
    for (const Cas& c : cas) {
        EXPECT_EQ(AlarmeMinuteLocale(jour(), 10, c.minute, H264, true), c.detaille) << c.minute;
        EXPECT_EQ(AlarmeMinuteLocale(jour(), 10, c.minute, H264, false), c.simple) << c.minute;
    }
    EXPECT_EQ(AlarmeMinuteLocale(jour(), 9, 0, H264, true), 0);
}

TEST_F(ReponsesLocales, DensityAndCountAreTheFirstInt32)
{
    EXPECT_EQ(DensiteMinuteLocale(jour(), 10, 1), 42);
    // A file shorter than four bytes gives the same 0 as an absent one, so callers can't tell
    // these from a real zero.
    EXPECT_EQ(DensiteMinuteLocale(jour(), 10, 5), 0); // 2 bytes
    EXPECT_EQ(DensiteMinuteLocale(jour(), 10, 0), 0); // no file
    EXPECT_EQ(DensiteMinuteLocale(jour(), 12, 30), 1);
    EXPECT_EQ(ComptageMinuteLocale(jour(), 10, 6), 7);
    EXPECT_EQ(ComptageMinuteLocale(jour(), 10, 5), 0); // 3 bytes
    EXPECT_EQ(ComptageMinuteLocale(jour(), 8, 6), 0);
}

TEST_F(ReponsesLocales, PlateReadingsFromAStartLine)
{
    Lecture a = PlaqueMinuteLocale(jour(), 10, 3, "", 0);
    // The answer is the second plus one, 12 + 1 = 13, which leaves 0 free to mean that nothing was
    // found.
    EXPECT_EQ(a.reponse, 13);
    EXPECT_EQ(a.texte, "AB123CD"); // normalised
    EXPECT_EQ(a.ligne, 1);
    Lecture b = PlaqueMinuteLocale(jour(), 10, 3, "", 2);
    EXPECT_EQ(b.reponse, 41);
    EXPECT_EQ(b.texte, "XY456ZT");
    EXPECT_EQ(PlaqueMinuteLocale(jour(), 10, 3, "", 3).reponse, 0);
    EXPECT_EQ(PlaqueMinuteLocale(jour(), 10, 3, "XY4", 0).reponse, 41);
    // Z is matched with the 2 of AB123CD, whereas the X in the next check matches nothing there.
    EXPECT_EQ(PlaqueMinuteLocale(jour(), 10, 3, "AB1Z3", 0).reponse, 13); // look-alikes folded
    EXPECT_EQ(PlaqueMinuteLocale(jour(), 10, 3, "AB1X3", 0).reponse, 0);
    EXPECT_EQ(PlaqueMinuteLocale(jour(), 10, 3, "ZZ", 0).reponse, 0);
    // A matching line shorter than 19 characters carries no second.
    Lecture courte = PlaqueMinuteLocale(jour(), 10, 7, "", 0);
    // 0 + 1: the same answer as a reading really taken at second 0.
    EXPECT_EQ(courte.reponse, 1);
    EXPECT_EQ(courte.seconde, 0);
    EXPECT_EQ(PlaqueMinuteLocale(jour(), 10, 9, "", 0).reponse, 0);
}

TEST_F(ReponsesLocales, FaceReadingsWithAnUpperCasedFilter)
{
    const Lecture martin = VisageMinuteLocale(jour(), 10, 4, "martin", 0);
    // Unlike the plate answer, this is a plain found flag; the second comes only in its own field.
    EXPECT_EQ(martin.reponse, 1);
    EXPECT_EQ(martin.seconde, 17);
    EXPECT_EQ(martin.texte, "MARTIN");
    const Lecture dupont = VisageMinuteLocale(jour(), 10, 4, "PONT", 0);
    EXPECT_EQ(dupont.seconde, 5);
    // The name matches in capitals and in its middle, but is returned as stored.
    EXPECT_EQ(dupont.texte, "Dupont Jean");
    EXPECT_EQ(VisageMinuteLocale(jour(), 10, 4, "", 1).texte, "MARTIN");
    EXPECT_EQ(VisageMinuteLocale(jour(), 10, 4, "", 2).reponse, 0); // lines without a name skipped
    EXPECT_EQ(VisageMinuteLocale(jour(), 10, 4, "durand", 0).reponse, 0);
}

TEST_F(ReponsesLocales, TheThreeDayListingsByteForByte)
{
    // One line per minute, with the same precedence as the detailed state: 10H01 lists its motion,
    // not its plate. The literals are split before an "e" because a hex escape would otherwise
    // take that letter as another digit.
    EXPECT_EQ(AlarmesJourneeLocale(jour(), H264, "CAM1"),
              "Le 14/12/2026 \xe0 10H01 : CAM1->Mouvement d\xe9tect\xe9\r\n"
              "Le 14/12/2026 \xe0 10H02 : CAM1->Objet suspect d\xe9tect\xe9\r\n"
              "Le 14/12/2026 \xe0 10H03 : CAM1->Plaque d\xe9tect\xe9""e\r\n"
              "Le 14/12/2026 \xe0 10H04 : CAM1->Personne d\xe9tect\xe9""e\r\n"
              "Le 14/12/2026 \xe0 10H05 : CAM1->Mouvement d\xe9tect\xe9\r\n"
              "Le 14/12/2026 \xe0 10H07 : CAM1->Plaque d\xe9tect\xe9""e\r\n"
              "Le 14/12/2026 \xe0 12H30 : CAM1->Mouvement d\xe9tect\xe9\r\n");
    // Each reading once, in file order; a line without its time lists second 0.
    EXPECT_EQ(JourneePlaquesLocale(jour(), "CAM1", ""),
              "Le 14/12/2026 \xe0 10H01:05 : CAM1->AB123CD\r\n"
              "Le 14/12/2026 \xe0 10H03:12 : CAM1->AB123CD\r\n"
              "Le 14/12/2026 \xe0 10H03:40 : CAM1->XY456ZT\r\n"
              "Le 14/12/2026 \xe0 10H07:00 : CAM1->AB123CD\r\n");
    EXPECT_EQ(JourneeVisagesLocale(jour(), "CAM1", "mar"), "Le 14/12/2026 \xe0 10H04:17 : CAM1->MARTIN\r\n");
    EXPECT_EQ(JourneeVisagesLocale({dossier.path(), Racine, "15-12-2026"}, "CAM1", ""), "");
}

TEST_F(ReponsesLocales, LocalModeAnswersWithoutAConnectionIntoListingFilesOfTheirOwn)
{
    ConnexionControle c = locale();
    // Opening succeeds in local mode although Ouverte() stays false, so Ouverte() does not tell
    // whether queries can be answered.
    EXPECT_EQ(c.Ouvre("127.0.0.1", 1), 0);
    EXPECT_FALSE(c.Ouverte());
    const JourCamera j{Racine, Date};
    EXPECT_EQ(AlarmeMinute(c, j, 10, 3, H264, true), 4);
    EXPECT_EQ(PlaqueMinute(c, j, 10, 3, "", 2).texte, "XY456ZT");
    FichierTransfert a, b;
    ASSERT_EQ(AlarmesJournee(c, j, H264, "CAM1", a), 0);
    ASSERT_EQ(JourneePlaques(c, j, "CAM1", "XY", b), 0);
    // Both listings are alive at once; a shared name would let the second overwrite the first.
    EXPECT_NE(a.Chemin(), b.Chemin());
    EXPECT_TRUE(a.Chemin().filename().string().starts_with("recap"));
    EXPECT_EQ(zr8::test::readFile(a.Chemin()), AlarmesJourneeLocale(jour(), H264, "CAM1"));
    EXPECT_EQ(zr8::test::readFile(b.Chemin()), "Le 14/12/2026 \xe0 10H03:40 : CAM1->XY456ZT\r\n");
    // The path is copied first, since the assignment below replaces the object that holds it and
    // removes its file.
    const fs::path chemin = a.Chemin();
    a = FichierTransfert();
    EXPECT_FALSE(fs::exists(chemin));
    EXPECT_EQ(c.Ferme(), 0);
}

TEST(ReglagesControle, TheViewersModesChooseLocalAnswersAndTheSlowLink)
{
    // These settings are global to the process, and the function reads them when called, so r has
    // to be fetched again after each change.
    Visu().Mots.EnregistreurLocal = 1;
    Lecteur().LiaisonLente = 0;
    ReglagesControle r = ReglagesControleVisualisateur();
    EXPECT_TRUE(r.modeLocal);
    EXPECT_FALSE(r.liaisonLente);
    Visu().Mots.EnregistreurLocal = 0;
    Lecteur().LiaisonLente = 1;
    r = ReglagesControleVisualisateur();
    EXPECT_FALSE(r.modeLocal);
    EXPECT_TRUE(r.liaisonLente);
    // Put back so that later tests in the same process do not start with the slow link on.
    Lecteur().LiaisonLente = 0;
}

} // namespace

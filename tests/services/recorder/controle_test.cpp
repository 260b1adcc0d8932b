// The stand-in's control connections through the viewer's client, on loopback, over a day made
// by the fixture writer: every query's remote answer equals the local answer over the same
// tree, listings byte for byte; roots outside the served cameras answer as nothing; the motion
// lines of a minute end with the marker; the summaries come as blocks.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/recorder/media_test.h"
#include "services/recorder/fixtures_minutes.h"
#include "services/recorder/reponses_controle.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/temp_folder.h"
#include "viewer/base/enregistreur/requetes_magneto.h"

namespace fs = std::filesystem;
using namespace recorder_test;

namespace {

// The recorder's spelling of the folder that lies at c/rec/CAM1 under the test's drives; the files
// written by hand below use that second form.
const std::string RacineControle = "c:\\rec\\CAM1";
const std::string DateControle = "14-12-2026";
// Must change together with DateControle. Day 2 is 1 January 1900, as the last check of the suite
// shows.
constexpr int Jour = 46370; // 14 December 2026 as a day number
constexpr int H264 = 2;

// The recordings are made once for the suite, while each test gets its own server and its own
// remote connection. The same query can then be put to the server through distante and to the
// drives directly through locale, and the two answers compared.
class ControleTest : public ::testing::Test {
protected:
    // Created in SetUpTestSuite, which runs before the first fixture object is built; the member
    // initializers below already dereference it.
    static inline std::unique_ptr<zr8::test::TempFolder> dossier;

    // Writes a run of consecutive minutes in one hour, starting at premiere, with the side files
    // named in annexes.
    static void heure(const fs::path& flux, int h, int premiere, std::vector<std::string> annexes)
    {
        DescriptionFixture d;
        d.racine = RacineControle;
        d.flux = flux;
        d.date = DateControle;
        d.heure = h;
        d.premiereMinute = premiere;
        // Two entries make two minutes of 2 s: a call with hour 10 and first minute 5 fills 10:05
        // and 10:06.
        d.minutes = *LitMinutesFixture("P2000,P2000");
        d.annexes = std::move(annexes);
        std::string erreur;
        ASSERT_TRUE(EcritFixture(d, disques(), erreur)) << erreur;
    }
    // Puts raw bytes at a path relative to the drives, creating the folders on the way, for files
    // that the fixture writer is not asked to make.
    static void ecrit(const std::string& relatif, const std::string& octets)
    {
        const fs::path f = disques() / relatif;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, octets);
    }

    // Hour 10: motion, counts and tickets at 5-6, objects at 20-21; hour 11: plates and faces at
    // 0-1; hour 12: video only. Motion lines at 10:05, access lines at 10:06, and a tree outside
    // every served root.
    static void SetUpTestSuite()
    {
        dossier = std::make_unique<zr8::test::TempFolder>();
        const fs::path media = dossier->path() / "media";
        ASSERT_TRUE(FaitMedia(media, "CAM1", ".264"));
        const fs::path flux = media / "CAM1.264";
        heure(flux, 10, 5, {"mvt", "cdp", "cai"});
        heure(flux, 10, 20, {"obj"});
        heure(flux, 11, 0, {"plq", "rcf"});
        heure(flux, 12, 0, {});
        ecrit("c/rec/CAM1/14-12-2026/10/14-12-2026-10-05.crd", "12;1;5;\n40;2;7;\n");
        ecrit("c/rec/CAM1/14-12-2026/10/14-12-2026-10-06.axc", "badge 42 porte 1\r\n");
        ecrit("c/autre/14-12-2026/10/14-12-2026-10-00.mvt", "\x05\0\0\0");
    }
    static void TearDownTestSuite() { dossier.reset(); }
    static fs::path disques() { return dossier->path() / "drives"; }

    void SetUp() override
    {
        CameraServie camera;
        camera.libelle = "CAM1";
        // Spelt with another case and a trailing backslash than RacineControle, so every query
        // that succeeds also shows that the server matches roots despite both differences.
        camera.stockage = "C:\\Rec\\cam1\\";
        ParametresServeur p;
        p.disques = disques();
        serveur = std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{camera}, journal, zr8::clock());
        ASSERT_TRUE(serveur->Demarre());
        // The port is known only from the running server, so the connection opens after Demarre.
        // The local connection is never opened, as it reads the drives itself.
        ASSERT_EQ(distante.Ouvre("127.0.0.1", serveur->Port()), 0);
    }
    static ReglagesControle reglages(bool local)
    {
        ReglagesControle r;
        r.modeLocal = local;
        r.disques = disques();
        return r;
    }
    static std::string contenu(const FichierTransfert& f) { return zr8::test::readFile(f.Chemin()); }

    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier->path() / "run").string()};
    // Declared before serveur, which receives it, and so destroyed after it; distante comes later
    // still and goes first.
    JournalEnregistreur journal{dossier->path() / "journal.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
    ConnexionControle distante{reglages(false)};
    ConnexionControle locale{reglages(true)};
    const JourCamera jour{RacineControle, DateControle};
};

TEST_F(ControleTest, EveryQueryAnswersRemotelyAsItDoesLocally)
{
    // Covers the whole day, so hours without any recording are compared too.
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(AlarmesHeure(distante, jour, h, H264), AlarmesHeure(locale, jour, h, H264)) << h;
    const Drapeaux24 d24 = Alarmes24Heures(distante, jour, H264);
    EXPECT_EQ(d24.evenement, Alarmes24Heures(locale, jour, H264).evenement);
    EXPECT_EQ(d24.enregistrement, Alarmes24Heures(locale, jour, H264).enregistrement);
    // Equal answers could both be empty; these checks require that the known hours were really
    // found.
    EXPECT_TRUE(d24.evenement[10] && d24.evenement[11] && d24.enregistrement[12]);
    // Three recorded hours, and 13, which has nothing, for the empty answers.
    for (int h : {10, 11, 12, 13}) {
        const Drapeaux60 d = AlarmesMinutes(distante, jour, h, H264, true);
        EXPECT_EQ(d.evenement, AlarmesMinutes(locale, jour, h, H264, true).evenement) << h;
        EXPECT_EQ(d.enregistrement, AlarmesMinutes(locale, jour, h, H264, true).enregistrement) << h;
        for (int m = 0; m < 60; ++m) {
            for (bool detail : {false, true})
                EXPECT_EQ(AlarmeMinute(distante, jour, h, m, H264, detail), AlarmeMinute(locale, jour, h, m, H264, detail))
                    << h << ":" << m;
            EXPECT_EQ(DensiteMinute(distante, jour, h, m), DensiteMinute(locale, jour, h, m));
            EXPECT_EQ(ComptageMinute(distante, jour, h, m), ComptageMinute(locale, jour, h, m));
            EXPECT_EQ(PlaqueMinute(distante, jour, h, m, "").reponse, PlaqueMinute(locale, jour, h, m, "").reponse);
            EXPECT_EQ(VisageMinute(distante, jour, h, m, "dup").reponse, VisageMinute(locale, jour, h, m, "dup").reponse);
        }
    }
    // Fixed values close the test for the same reason: two sides that both answered nothing would
    // pass every comparison above.
    EXPECT_EQ(AlarmeMinute(distante, jour, 11, 0, H264, true), 4);
    EXPECT_EQ(PlaqueMinute(distante, jour, 11, 0, "AB").reponse, 2); // second 1 of a 2 s minute
    EXPECT_GT(DensiteMinute(distante, jour, 10, 5), 0);
}

TEST_F(ControleTest, TheDayListingsAreTheLocalOnesByteForByte)
{
    FichierTransfert a, b, c, la, lb, lc;
    ASSERT_EQ(AlarmesJournee(distante, jour, H264, "CAM1", a), 0);
    ASSERT_EQ(AlarmesJournee(locale, jour, H264, "CAM1", la), 0);
    EXPECT_EQ(contenu(a), contenu(la));
    // The listings are single-byte text, so the accented letters are written as byte escapes. A
    // hex escape swallows every hex digit after it, so a letter from a to f right behind one would
    // need the literal to be split.
    EXPECT_NE(contenu(a).find("10H20 : CAM1->Objet suspect d\xe9tect\xe9\r\n"), std::string::npos);
    ASSERT_EQ(JourneePlaques(distante, jour, "CAM1", "AB123", b), 0);
    ASSERT_EQ(JourneePlaques(locale, jour, "CAM1", "AB123", lb), 0);
    EXPECT_EQ(contenu(b), contenu(lb));
    // The filter AB123 finds the longer plate AB123CD, once in each of the two minutes, at second
    // 1.
    EXPECT_EQ(contenu(b), "Le 14/12/2026 \xe0 11H00:01 : CAM1->AB123CD\r\n"
                          "Le 14/12/2026 \xe0 11H01:01 : CAM1->AB123CD\r\n");
    ASSERT_EQ(JourneeVisages(distante, jour, "CAM1", "", c), 0);
    ASSERT_EQ(JourneeVisages(locale, jour, "CAM1", "", lc), 0);
    EXPECT_EQ(contenu(c), contenu(lc));
    // The series goes on after the listings.
    EXPECT_EQ(AlarmesHeure(distante, jour, 12, H264), 1);
}

TEST_F(ControleTest, RootsOutsideTheServedCamerasAnswerNothing)
{
    const JourLocal ailleurs{disques(), "c:\\autre", DateControle};
    // Asks the drives without the server and finds events there, so the zeros below mean that the
    // server refused the root and not that the folder was empty.
    ASSERT_EQ(AlarmesHeureLocale(ailleurs, 10, H264), 2);
    // The folder itself, a path that begins like the served root but climbs back out to c:\autre,
    // and the drive that contains them both.
    for (const std::string racine : {"c:\\autre", "c:\\rec\\CAM1\\..\\..\\autre", "c:\\"}) {
        const JourCamera j{racine, DateControle};
        EXPECT_EQ(AlarmesHeure(distante, j, 10, H264), 0) << racine;
        EXPECT_EQ(DensiteMinute(distante, j, 10, 0), 0) << racine;
        EXPECT_FALSE(Alarmes24Heures(distante, j, H264).evenement[10]) << racine;
    }
    // The refusals must leave the connection usable and the served root still answering.
    EXPECT_EQ(AlarmesHeure(distante, jour, 10, H264), 2);
}

TEST_F(ControleTest, MotionLinesAndSummaries)
{
    FichierTransfert crd, aucune;
    ASSERT_EQ(DemandeRecapCrd(distante, "CAM1", DateControle, 10, 5, crd), 0);
    EXPECT_EQ(contenu(crd), "12;1;5;\n40;2;7;\n");
    // A minute without motion lines is a success with an empty file, not an error; the end marker
    // does not reach the file.
    ASSERT_EQ(DemandeRecapCrd(distante, "CAM1", DateControle, 10, 7, aucune), 0); // the marker alone
    EXPECT_EQ(contenu(aucune), "");

    const RecorderControle enregistreur{"127.0.0.1", serveur->Port()};
    FichierTransfert caisse, acces, rien;
    // The range starts a day early, on a date without recordings, which must add no block: the
    // text has to begin with the 14th.
    ASSERT_EQ(RecapCaisse(reglages(false), enregistreur, "CAM1", Jour - 1, Jour, 1, caisse), 0);
    const std::string tickets = contenu(caisse);
    EXPECT_TRUE(tickets.starts_with("##!!##14-12-2026-10-05")) << tickets;
    EXPECT_NE(tickets.find("##!!##14-12-2026-10-06"), std::string::npos);
    EXPECT_NE(tickets.find("PAIN 1.20"), std::string::npos);
    ASSERT_EQ(RecapControleAcces(reglages(false), enregistreur, "CAM1", Jour, Jour, acces), 0);
    // A block is the mark, the date with hour and minute, then the file's text with no separator
    // between them.
    EXPECT_EQ(contenu(acces), "##!!##14-12-2026-10-06badge 42 porte 1\r\n");
    // A camera the server does not have gives -1, which keeps it apart from a served camera with
    // nothing to report.
    EXPECT_EQ(RecapControleAcces(reglages(false), enregistreur, "CAM9", Jour, Jour, rien), -1);
    EXPECT_EQ(DateDuJour(Jour), "14-12-2026");
    EXPECT_EQ(DateDuJour(2), "01-01-1900");
}

} // namespace

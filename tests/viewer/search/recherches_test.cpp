// The detected-events and people-counting searches over small recorded days: the files read in
// place, the same tree answered by the recorder stand-in on loopback, and the stand-in's hostile
// kinds answering the search's day listings.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/texte_formate.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "viewer/search/comptage_personnes.h"
#include "viewer/search/recherche_evenements.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// The same dates are written out as folder names, "14-12-2026" and "15-12-2026", in the fixture
// and the tests, so a change here has to be made in those strings too.
constexpr sys_days Jour1 = sys_days{2026y / December / 14};
constexpr sys_days Jour2 = Jour1 + days{1};
constexpr int H264 = 2;

// The value's four bytes, lowest first whatever the machine's own order: 42 gives 2A 00 00 00 and
// 0xFFFFFFF0 gives F0 FF FF FF.
std::string Le32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return s;
}

// Each test gets its own folder tree, searched in place with `local` or through a recorder with
// `distant`. The recorder runs only in the tests that call DemarreServeur.
class Recherches : public ::testing::Test {
protected:
    Recherches()
    {
        // The members are built before this body runs, so ZR8_RUNTIME_DIR already names this
        // folder when it is created.
        zr8::ensurePrivateFolder(dossier / "run");
        // CAM1, day 1: motion and an object at 10:05, an object alone at 10:07, a recording alone
        // at 10:09; day 2: motion at 00:00.
        Minute("CAM1", "14-12-2026", 10, 5, ".264", "v");
        // The file's number becomes the minute's value on the density curve: 42 is expected at
        // point 605.
        Minute("CAM1", "14-12-2026", 10, 5, ".mvt", Le32(42));
        Minute("CAM1", "14-12-2026", 10, 5, ".obj", "001;objet;\n");
        Minute("CAM1", "14-12-2026", 10, 7, ".264", "v");
        Minute("CAM1", "14-12-2026", 10, 7, ".obj", "001;objet;\n");
        Minute("CAM1", "14-12-2026", 10, 9, ".264", "v");
        // This minute and CAM2's 23:59 sit on either side of midnight, to catch a curve shifted by
        // one: points 1440 and 1439.
        Minute("CAM1", "15-12-2026", 0, 0, ".mvt", Le32(7));
        Minute("CAM2", "14-12-2026", 23, 59, ".mvt", Le32(3));
        local.modeLocal = true;
        local.disques = disques();
        distant.silenceListeMs = 300;
    }
    ~Recherches() override
    {
        // The pointer is null in the tests that search in place.
        if (serveur)
            serveur->Arrete();
    }
    // Writes one minute's file where a recorder would keep it: CAM1 at 10:05 gives
    // c/rec/CAM1/14-12-2026/10/14-12-2026-10-05.264 under the drives folder.
    void Minute(const std::string& camera, const std::string& date, int h, int m, const std::string& extension,
                const std::string& octets)
    {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/%s-%02d-%02d%s", h, date.c_str(), h, m, extension.c_str());
        const fs::path f = disques() / "c/rec" / camera / date / nom;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, octets);
    }
    fs::path disques() const { return dossier / "drives"; }
    static CameraRecherche Camera(const std::string& nom, uint16_t port = 0)
    {
        // c:\rec\CAM1 is the drive form of the folder drives/c/rec/CAM1 that Minute fills; the two
        // must stay in step or the searches find nothing.
        return {nom, "127.0.0.1", port, "c:\\rec\\" + nom, H264};
    }
    uint16_t DemarreServeur()
    {
        ParametresServeur p;
        p.disques = disques();
        // The recorder serves the same folders that Camera names, which lets a test compare its
        // answers with the search in place line by line.
        std::vector<CameraServie> servies(2);
        servies[0].libelle = "CAM1";
        servies[0].stockage = "c:\\rec\\CAM1";
        servies[1].libelle = "CAM2";
        servies[1].stockage = "c:\\rec\\CAM2";
        serveur = std::make_unique<ServeurEnregistreur>(p, servies, journal, zr8::clock());
        // An ASSERT cannot be used in a function that returns a value, so a failed start is
        // reported here and the test carries on.
        EXPECT_TRUE(serveur->Demarre());
        return serveur->Port();
    }

    // Declared first because the members below build their paths from it. `serveur` comes after
    // `journal` for the same kind of reason: it is destroyed before the journal it was given.
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    JournalEnregistreur journal{dossier / "journal.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
    ReglagesControle local, distant;
};

TEST_F(Recherches, LocalLinesAndDensityOfEveryMinute)
{
    const auto r = RechercheEvenements({Camera("CAM1"), Camera("CAM2")}, Jour1, Jour2, local);
    // Lines are grouped by camera, then run in time order, so CAM1's 15/12 comes before CAM2's
    // 14/12. The minute 10:05 has motion and an object but gives the motion line alone, and the
    // lone recording of 10:09 gives none.
    EXPECT_EQ(r.Lignes, (std::vector<std::string>{
                            zr8::ansi("Le 14/12/2026 à 10H05 : CAM1->Mouvement détecté"),
                            zr8::ansi("Le 14/12/2026 à 10H07 : CAM1->Objet suspect détecté"),
                            zr8::ansi("Le 15/12/2026 à 00H00 : CAM1->Mouvement détecté"),
                            zr8::ansi("Le 14/12/2026 à 23H59 : CAM2->Mouvement détecté"),
                        }));
    ASSERT_EQ(r.Courbes.size(), 2u);
    // One point per minute with both end days included; a minute's index is day * 1440 + hour * 60
    // + minute, so 10:05 on the first day is 605.
    ASSERT_EQ(r.Courbes[0].size(), 2u * 1440);
    EXPECT_EQ(r.Courbes[0][605].Libelle, "10:05");
    EXPECT_EQ(r.Courbes[0][605].Valeur, 42);
    EXPECT_EQ(r.Courbes[0][606].Valeur, 0);
    // Labels carry the time without the date, so they start again at 00:00 on the second day.
    EXPECT_EQ(r.Courbes[0][1440].Libelle, "00:00");
    EXPECT_EQ(r.Courbes[0][1440].Valeur, 7);
    EXPECT_EQ(r.Courbes[1][1439].Valeur, 3);
}

TEST_F(Recherches, EightCamerasAtMostAndAnEmptyPeriod)
{
    // Nine cameras with no folder on disk, then CAM1, which does have events that day: a line in
    // the result would mean the limit of eight was passed.
    std::vector<CameraRecherche> dix;
    for (int i = 0; i < 9; ++i)
        dix.push_back(Camera("VIDE" + std::to_string(i)));
    dix.push_back(Camera("CAM1"));
    const auto r = RechercheEvenements(dix, Jour1, Jour1, local);
    EXPECT_EQ(r.Courbes.size(), 8u);
    EXPECT_TRUE(r.Lignes.empty()); // CAM1, tenth, is not searched

    // With the end before the start the camera still has its curve entry, and that curve is empty.
    const auto inverse = RechercheEvenements({Camera("CAM1")}, Jour2, Jour1, local);
    EXPECT_TRUE(inverse.Lignes.empty());
    EXPECT_TRUE(inverse.Courbes.at(0).empty());
}

TEST_F(Recherches, RemoteLinesEqualLocalOnesAndASilentRecorderIsSkipped)
{
    const uint16_t port = DemarreServeur();
    const uint16_t muet = zr8::test::freeLoopbackPort();
    const auto enPlace = RechercheEvenements({Camera("CAM1"), Camera("CAM2")}, Jour1, Jour2, local);
    // CAM2 is asked for twice, first on a port where no recorder was started, then on the working
    // one. The lines can equal the local ones only if the silent entry adds nothing and does not
    // stop the search.
    const auto r = RechercheEvenements({Camera("CAM1", port), Camera("CAM2", muet), Camera("CAM2", port)}, Jour1,
                                       Jour2, distant);
    std::vector<std::string> attendues = enPlace.Lignes;
    EXPECT_EQ(r.Lignes, attendues);
    ASSERT_EQ(r.Courbes.size(), 3u);
    // Every camera has a curve entry, the silent one included, but a remote search fills none of
    // them, even for CAM1 whose day has motion.
    for (const auto& courbe : r.Courbes)
        EXPECT_TRUE(courbe.empty());
}

// A recorder that trickles its day listing, sends 10 MB of garbage or closes at once: the search
// ends, the recorder's cameras add no result line (the search shows no message for a recorder
// that does not answer) but the 10 MB of garbage as they came, the next camera's recorder is
// still searched; a recorder whose listing failed is asked once in the search whatever its
// cameras.
TEST_F(Recherches, AHostileRecorderAddsNoLineAndTheSearchGoesOn)
{
    const uint16_t port = DemarreServeur();
    // The reference comes from the working recorder before any hostile one runs: CAM1's lines of
    // 10:05 and 10:07. The count is asserted so that two empty lists cannot pass as equal.
    const auto attendues = RechercheEvenements({Camera("CAM1", port)}, Jour1, Jour1, distant).Lignes;
    ASSERT_EQ(attendues.size(), 2u);
    // A byte a second keeps a listing from its silence, with room for a stand-in that a loaded
    // machine holds back; the listing fails at its deadline, not after 10 s.
    distant.silenceListeMs = 3000;
    distant.dureeMaxListeMs = 4000;
    for (const Hostilite h : {Hostilite::Goutte, Hostilite::ControleGeant, Hostilite::Fermeture}) {
        const std::string nom(NomHostilite(h));
        SCOPED_TRACE(nom);
        ParametresServeur p;
        p.hostile = h;
        JournalEnregistreur journalHostile{dossier / (nom + ".log")};
        ServeurEnregistreur hostile(p, {}, journalHostile, zr8::clock());
        ASSERT_TRUE(hostile.Demarre());
        // Two cameras share the hostile port, which would show a second request to a recorder that
        // already failed; the third is on the working recorder and must give the reference lines.
        const auto r = RechercheEvenements(
            {Camera("CAM1", hostile.Port()), Camera("CAM2", hostile.Port()), Camera("CAM1", port)}, Jour1, Jour1,
            distant);
        // Stopped before its journal is read back, so the count below is taken on a finished log.
        hostile.Arrete();
        std::vector<std::string> lignes;
        // Result lines start with "Le "; what remains is the garbage, bounded separately below.
        for (const std::string& l : r.Lignes)
            if (l.starts_with("Le "))
                lignes.push_back(l);
        EXPECT_EQ(lignes, attendues);
        std::ifstream log(dossier / (nom + ".log"));
        int demandes = 0;
        for (std::string ligne; std::getline(log, ligne);)
            demandes += ligne.find("answer to MAGNETO;AL_JOURNEE") != std::string::npos;
        // `lignes` is a subset of r.Lignes, so the unsigned subtraction cannot wrap. The number of
        // requests is checked for the two other kinds.
        if (h == Hostilite::ControleGeant)
            EXPECT_LE(r.Lignes.size() - lignes.size(), 2u) << "at most each camera's 10 MB line as it came";
        else
            EXPECT_EQ(demandes, 1) << "the failed recorder is asked once";
    }
}

TEST_F(Recherches, CountingByDayHourAndAnEmptyPeriod)
{
    // Five passages in each of 09:00, 09:01 and 09:02 make the 15 expected for the day and for its
    // hour 9.
    for (int m = 0; m < 3; ++m)
        Minute("CAM1", "14-12-2026", 9, m, ".cdp", Le32(5));
    Minute("CAM1", "15-12-2026", 23, 59, ".cdp", Le32(0xFFFFFFF0u));
    const auto jour = ComptePassages(Camera("CAM1"), Jour1, Jour1, ResolutionComptage::Jour, local);
    ASSERT_TRUE(jour);
    ASSERT_EQ(jour->Points.size(), 1u);
    EXPECT_EQ(jour->Points[0].Libelle, "14/12");
    EXPECT_EQ(jour->Points[0].Valeur, 15);
    EXPECT_EQ(jour->Lignes, (std::vector<std::string>{"Le 14/12/2026 : 15 passages de personnes", "",
                                                      "Total : 15 passages de personnes"}));

    // Three days of 24 hours give 72 points, the third day having no file at all; hour h of day d
    // is at d * 24 + h.
    const auto heures = ComptePassages(Camera("CAM1"), Jour1, Jour1 + days{2}, ResolutionComptage::Heure, local);
    ASSERT_EQ(heures->Points.size(), 72u);
    for (std::size_t i = 0; i < 72; ++i)
        EXPECT_EQ(heures->Points[i].Libelle, zr8::formatText("%02d", static_cast<int>(i % 24)));
    EXPECT_EQ(heures->Points[9].Valeur, 15);
    // A count is unsigned: a large one adds up without turning negative.
    EXPECT_EQ(heures->Points[24 + 23].Valeur, 0xFFFFFFF0LL);
    // Five lines fit one per day, the blank and the total: the hourly resolution refines the
    // points, not the text.
    EXPECT_EQ(heures->Lignes.size(), 5u);
    // 15 + 4294967280, the highest value 32 unsigned bits can hold.
    EXPECT_EQ(heures->Lignes.back(), "Total : 4294967295 passages de personnes");

    const auto minutes = ComptePassages(Camera("CAM1"), Jour1, Jour1, ResolutionComptage::Minute, local);
    ASSERT_EQ(minutes->Points.size(), 1440u);
    EXPECT_EQ(minutes->Points[541].Libelle, "09:01");
    EXPECT_EQ(minutes->Points[541].Valeur, 5);

    // A reversed period is still a result, with a total of 0, unlike the recorder that does not
    // answer in the next test.
    const auto vide = ComptePassages(Camera("CAM1"), Jour2, Jour1, ResolutionComptage::Jour, local);
    EXPECT_TRUE(vide->Points.empty());
    EXPECT_EQ(vide->Lignes, (std::vector<std::string>{"", "Total : 0 passages de personnes"}));
}

TEST_F(Recherches, CountingFromTheRecorderAndWithoutIt)
{
    Minute("CAM1", "14-12-2026", 9, 0, ".cdp", Le32(4));
    const uint16_t port = DemarreServeur();
    const auto r = ComptePassages(Camera("CAM1", port), Jour1, Jour1, ResolutionComptage::Jour, distant);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Total, 4);
    // No recorder gives no result rather than a total of 0, so a caller can tell "not known" from
    // "nobody passed".
    EXPECT_FALSE(ComptePassages(Camera("CAM1", zr8::test::freeLoopbackPort()), Jour1, Jour1,
                                ResolutionComptage::Jour, distant));
}

} // namespace

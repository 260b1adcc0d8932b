// The OMC playback threads over byte-built ".omc" minutes, on the real pane table and locks:
// read in place under a drives root, or fetched from the recorder stand-in on loopback. The
// clock's sleeps are short real pauses.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/recorder_path.h"
#include "records_omc.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "support/temp_folder.h"
#include "libs/recordings/enregistrement_omc.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/shell/donnees/rejeu_omc.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/shell/lecture/th_magneto_caisse_omc.h"

namespace fs = std::filesystem;
using zr8::test::waitUntil;
using omc_test::Record;

namespace {

// Plays cash register minutes through real playback threads and checks which records come out, and
// when. A test links a pane to a register code, writes a minute of records, sets the shared
// position and starts a thread; the Diffuse callback then decodes each hand-off file, keeps its
// text and deletes the file. The tests wait on the number of texts, which is guarded by a mutex.
// Locks and settings must exist before a thread starts, and threads must end before either is
// taken away.
constexpr const char* RacineRejeuOmc = "c:\\rec\\cam1";
constexpr const char* DateRejeuOmc = "14-12-2026";

// Time passes only when someone sleeps on this clock, and the 50 microseconds of real pause let
// the other threads run. The value is atomic because two pane threads may sleep at once, and both
// sleeps then add up.
class HorlogeRapideRejeuOmc final : public zr8::Clock {
public:
    int64_t nowMs() override { return now_.load(); }
    void sleepMs(int64_t ms) override
    {
        now_ += ms;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }

private:
    std::atomic<int64_t> now_{0};
};

// Sets the time and the text; the other fields keep the defaults of Record.
std::string Bloc(int minute, int seconde, const std::string& texte)
{
    Record r;
    r.minute = minute;
    r.seconde = seconde;
    r.texte = texte;
    return r.Octets();
}

class RejeuOMC : public ::testing::Test {
protected:
    // The folder is declared before disques_ and run_, so it is already built when the two
    // environment variables take their paths from it.
    RejeuOMC()
        : disques_("ZR8_DRIVES", (dossier / "drives").string()), run_("ZR8_RUNTIME_DIR", (dossier / "run").string())
    {
        // Comes before Lie, which takes a pane lock.
        CreeSemaphores();
        FinApplication = 0;
        Visu() = EtatVisualisateur{};
        Visu().Dossiers.DossierDonnees = dossier / "DONNEES";
        Visu().Mots.EnregistreurLocal = 1;
        fs::create_directories(dossier / "DONNEES");
        Lie(0, 3);
        FixePosition(7, 0);
        ReglagesOMC& r = ReglagesOMCVisu();
        r = ReglagesOMC{};
        r.Rejeu.Horloge = &horloge;
        // Replaces the draw with 1, 2, 3 and so on, so no number comes twice in a test even when
        // two threads draw.
        r.Tirage = [this] { return ++tirage_; };
        r.Diffuse = [this](MessageZr8 message, uint32_t numero, uint32_t code) {
            const auto fichier = CheminOMCLecture(dossier / "DONNEES", static_cast<int>(code), static_cast<int>(numero));
            // Held until the file is removed. A test that counts a text therefore finds its file
            // already gone, which the empty folder check relies on.
            std::lock_guard verrou(mutex_);
            EXPECT_EQ(message, MessageZr8::MAG_OMC);
            EXPECT_EQ(code, 3u);
            const auto e = EnregistrementOMC::Lit(zr8::test::readFile(fichier));
            // A file that cannot be decoded becomes "?", so it fails the comparison of texts
            // instead of stopping the test on an empty result.
            textes_.push_back(e ? e->Texte() : "?");
            fs::remove(fichier);
        };
    }
    ~RejeuOMC() override
    {
        // The threads stop first, as their callback uses this object. The panes are then reset
        // while the locks still exist, and the locks are closed last.
        threads_.clear();
        ReglagesOMCVisu() = ReglagesOMC{};
        for (int voie = 0; voie < 2; ++voie)
            Lie(voie, 0, false);
        FermeSemaphores();
    }

    // Puts a pane in a known state: not paused, no step asked, outside the comparison. Code 0 with
    // lecture false is how the destructor switches it off.
    static void Lie(int voie, int32_t code, bool lecture = true)
    {
        GardeSectionUnitaire garde(voie);
        FicheVoie& f = TableVoies[voie];
        f.LectureActive = lecture;
        f.LecturePause = f.DemandeTicketSuivant = f.VoieComparaison = 0;
        std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "%s", RacineRejeuOmc);
        f.CodeCaisseOmc = code;
    }
    static void FixePosition(int minute, int seconde)
    {
        ModifiePositionMagneto([&](PositionLecture& p) {
            p.DateMagneto = DateRejeuOmc;
            p.Heure = 10;
            p.Minute = minute;
            p.Seconde = seconde;
        });
    }
    void EcritMinute(int minute, const std::string& octets)
    {
        // The recorder's path is turned into a local one under the drives root, the place where
        // the thread will look for it.
        const auto chemin = *zr8::localPathOfRecorderPath(NomMinuteLecture(RacineRejeuOmc, DateRejeuOmc, 10, minute, ".omc"));
        fs::create_directories(chemin.parent_path());
        zr8::test::writeFile(chemin, octets);
    }
    void Lance(int voie) { threads_.push_back(std::make_unique<ThMagnetoCaisseOMC>(false, voie)); }
    std::vector<std::string> Textes()
    {
        std::lock_guard verrou(mutex_);
        return textes_;
    }
    std::size_t Nombre()
    {
        std::lock_guard verrou(mutex_);
        return textes_.size();
    }

    zr8::test::TempFolder dossier;
    HorlogeRapideRejeuOmc horloge;

private:
    zr8::test::ScopedEnv disques_, run_;
    std::mutex mutex_;
    std::vector<std::string> textes_;
    std::atomic<int32_t> tirage_{0};
    std::vector<std::unique_ptr<ThMagnetoCaisseOMC>> threads_;
};

// A record of the minute before, then records at 0 s, 10 s and 40 s, and a short tail.
const std::string Minute7 = Bloc(6, 50, "AVANT") + Bloc(7, 0, "ZERO") + Bloc(7, 10, "DIX") +
                            Bloc(7, 40, "QUARANTE") + std::string(500, 'x');

TEST_F(RejeuOMC, RecordsAreHandedOverAsThePositionReachesThem)
{
    // At second 0 the first two records are due; those at 10 s and 40 s wait for the move to 45.
    // The 500 bytes at the end are too short for a record and give nothing.
    EcritMinute(7, Minute7);
    Lance(0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 2; }));
    EXPECT_EQ(Textes(), (std::vector<std::string>{"AVANT", "ZERO"})) << "an earlier minute counts as second 0";
    FixePosition(7, 45);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 4; }));
    EXPECT_EQ(Textes(), (std::vector<std::string>{"AVANT", "ZERO", "DIX", "QUARANTE"}));
    EXPECT_TRUE(fs::is_empty(dossier / "DONNEES")) << "each hand-off file was read once";
}

TEST_F(RejeuOMC, AMinuteEnteredLaterSkipsWhatCameBefore)
{
    EcritMinute(7, Bloc(6, 50, "AVANT") + Bloc(7, 10, "DIX") + Bloc(7, 30, "TRENTE") + Bloc(7, 40, "QUARANTE"));
    // The record of the minute before counts as second 0 and DIX is at 10, both behind the entry
    // at 30. TRENTE is exactly at 30 and is kept.
    FixePosition(7, 30);
    Lance(0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    EXPECT_EQ(Textes(), std::vector<std::string>{"TRENTE"}) << "nothing before second 30, not even the earlier minute";
    FixePosition(7, 50);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 2; }));
    EXPECT_EQ(Textes(), (std::vector<std::string>{"TRENTE", "QUARANTE"}));
}

TEST_F(RejeuOMC, TwoPanesOfOneRegisterBothHandEveryRecordOver)
{
    // Both panes have code 3. Unlike the keypad points, a register is not reserved for the lower
    // pane, so two records on two panes make four messages.
    Lie(1, 3);
    EcritMinute(7, Bloc(7, 0, "A") + Bloc(7, 0, "B"));
    Lance(0);
    Lance(1);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 4; }));
    auto textes = Textes();
    // The two threads may interleave in any order, so the texts are sorted before the comparison.
    std::sort(textes.begin(), textes.end());
    EXPECT_EQ(textes, (std::vector<std::string>{"A", "A", "B", "B"}));
}

TEST_F(RejeuOMC, APausedPaneHandsOverOnAStepAndLeavesTheRequest)
{
    {
        // The inner block releases the lock before the thread starts and needs the pane.
        GardeSectionUnitaire garde(0);
        TableVoies[0].LecturePause = 1;
    }
    EcritMinute(7, Bloc(6, 0, "AVANT") + Bloc(7, 0, "A"));
    Lance(0);
    {
        GardeSectionUnitaire garde(0);
        TableVoies[0].DemandeTicketSuivant = 1;
    }
    // One request lets both due records out, because this thread does not clear the flag after the
    // first.
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 2; }));
    // Released at the end of the test body, before the destructor waits for the thread.
    GardeSectionUnitaire garde(0);
    EXPECT_EQ(TableVoies[0].DemandeTicketSuivant, 1) << "the step is the ticket threads'";
    EXPECT_EQ(TableVoies[0].LecturePause, 1);
}

TEST_F(RejeuOMC, TheMinuteFetchedFromTheRecorder)
{
    EcritMinute(8, Bloc(8, 5, "DISTANT"));
    JournalEnregistreur journal{dossier / "recorder.log"};
    CameraServie camera;
    camera.libelle = "CAM1";
    // Must match the root set on the pane, as the fetched path is built from it.
    camera.stockage = RacineRejeuOmc;
    ParametresServeur p;
    p.disques = dossier / "drives";
    p.donnees = dossier / "DONNEES";
    ServeurEnregistreur serveur(p, {camera}, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());

    // Switches from reading in place to fetching, so the record can only arrive through the
    // server.
    Visu().Mots.EnregistreurLocal = 0;
    {
        GardeSectionUnitaire garde(0);
        std::snprintf(TableVoies[0].AdresseEnregistreur, sizeof TableVoies[0].AdresseEnregistreur, "127.0.0.1");
        TableVoies[0].PortEnregistreur = serveur.Port();
    }
    // The record is at second 5 too, so it is due as soon as the minute is entered.
    FixePosition(8, 5);
    Lance(0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    EXPECT_EQ(Textes(), std::vector<std::string>{"DISTANT"});
}

} // namespace

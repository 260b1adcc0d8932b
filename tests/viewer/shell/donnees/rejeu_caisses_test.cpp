// The ticket playback threads over byte-built minute side files, on the real pane table and
// locks: read in place under a drives root, or fetched from the recorder stand-in on loopback.
// The clock's sleeps are short real pauses, so the thread's waits cost almost nothing.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/recorder_path.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "support/temp_folder.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/shell/donnees/rejeu_caisses.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/shell/lecture/th_magneto_caisse.h"

namespace fs = std::filesystem;
using zr8::test::waitUntil;

namespace {

constexpr const char* RacineRejeuCaisses = "c:\\rec\\cam1";
constexpr const char* DateRejeuCaisses = "14-12-2026";

// A clock whose sleeps are a few microseconds of real time.
class HorlogeRapideRejeuCaisses final : public zr8::Clock {
public:
    int64_t nowMs() override { return now_.load(); }
    void sleepMs(int64_t ms) override
    {
        // The clock moves by the whole time asked for while the thread really rests about 50
        // microseconds. The counter is atomic because several playback threads may share this
        // clock.
        now_ += ms;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }

private:
    std::atomic<int64_t> now_{0};
};

// A ".cai" record: time, length, then a kind-0 line of register `caisse` titled `titre`.
std::string RecordCai(int temps, int caisse, const std::string& titre)
{
    char ligne[64];
    // Twenty fixed characters come before the title: six digits, nine spaces, NORM and the 1.
    // Register 3 titled A gives 22 characters with the semicolon, so at time 10000 the header is
    // 010000000022. Titres relies on this layout. The buffer holds titles of up to 42 characters.
    std::snprintf(ligne, sizeof ligne, "%06d%9s%-4s1%s;", caisse, "", "NORM", titre.c_str());
    char entete[13];
    std::snprintf(entete, sizeof entete, "%06d%06d", temps, static_cast<int>(std::strlen(ligne)));
    return entete + std::string(ligne);
}

class RejeuCaisses : public ::testing::Test {
protected:
    // The temporary folder is declared before the two environment guards, so it exists when their
    // paths are built from it.
    RejeuCaisses()
        : disques_("ZR8_DRIVES", (dossier / "drives").string()), run_("ZR8_RUNTIME_DIR", (dossier / "run").string())
    {
        // The locks come first, since Lie below enters a pane's section.
        CreeSemaphores();
        FinApplication = 0;
        Visu() = EtatVisualisateur{};
        Visu().Dossiers.DossierDonnees = dossier / "DONNEES";
        Visu().Mots.EnregistreurLocal = 1;
        fs::create_directories(dossier / "DONNEES");
        for (int voie = 0; voie < 3; ++voie)
            Lie(voie, {3});
        FixePosition(7, 0);
        ReglagesCaisses& r = ReglagesCaissesVisu();
        r = ReglagesCaisses{};
        r.Rejeu.Horloge = &horloge;
        // Stands in for the broadcast and runs on the playback thread, hence the mutex. The
        // hand-off file is named after the register alone, so it is read and removed at once,
        // before the next ticket of that register needs the same name.
        r.Diffuse = [this](MessageZr8 message, uint32_t code, uint32_t) {
            const auto fichier = dossier / "DONNEES" / ("caisse_mag" + std::to_string(code) + ".tmp");
            std::lock_guard verrou(mutex_);
            recus_.push_back({message, code, zr8::test::readFile(fichier)});
            fs::remove(fichier);
        };
    }
    ~RejeuCaisses() override
    {
        // The threads go first: they use the clock, the callback and the locks that the following
        // lines take away.
        threads_.clear();
        ReglagesCaissesVisu() = ReglagesCaisses{};
        for (int voie = 0; voie < 3; ++voie)
            Lie(voie, {});
        FermeSemaphores();
    }

    struct Recu {
        MessageZr8 message;
        uint32_t code;
        std::string contenu;
    };

    static void Lie(int voie, std::vector<int32_t> codes, bool lecture = true)
    {
        // Running threads read the same row, so it changes only under the pane's lock. Pause,
        // pending step and comparison are cleared along with the links.
        GardeSectionUnitaire garde(voie);
        FicheVoie& f = TableVoies[voie];
        f.LectureActive = lecture;
        f.LecturePause = f.DemandeTicketSuivant = f.VoieComparaison = 0;
        std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "%s", RacineRejeuCaisses);
        f.LiensCaisses = {};
        f.LiensCaisses.NombreCaisses = static_cast<int32_t>(codes.size());
        for (std::size_t i = 0; i < codes.size(); ++i)
            f.LiensCaisses.Caisses[i].CodeCaisse = codes[i];
    }
    static void FixePosition(int minute, int seconde)
    {
        // Only minute and second vary; the date and hour 10 are those Minute uses to name the
        // files, so the thread finds what EcritMinute wrote.
        ModifiePositionMagneto([&](PositionLecture& p) {
            p.DateMagneto = DateRejeuCaisses;
            p.Heure = 10;
            p.Minute = minute;
            p.Seconde = seconde;
        });
    }
    fs::path Minute(int minute, const char* extension)
    {
        // The recorder path is mapped to a place under the drives root, which works because the
        // fixture has already set the variable naming that root.
        return *zr8::localPathOfRecorderPath(NomMinuteLecture(RacineRejeuCaisses, DateRejeuCaisses, 10, minute, extension));
    }
    void EcritMinute(int minute, const char* extension, const std::string& octets)
    {
        fs::create_directories(Minute(minute, extension).parent_path());
        zr8::test::writeFile(Minute(minute, extension), octets);
    }
    void Lance(int voie) { threads_.push_back(std::make_unique<ThMagnetoCaisse>(false, voie)); }
    std::vector<std::string> Titres()
    {
        std::lock_guard verrou(mutex_);
        std::vector<std::string> titres;
        for (const Recu& r : recus_)
            titres.push_back(r.contenu.substr(20, r.contenu.size() - 22));
        return titres;
    }
    std::size_t Nombre()
    {
        std::lock_guard verrou(mutex_);
        return recus_.size();
    }
    uint8_t Champ(int voie, uint8_t FicheVoie::*champ)
    {
        // The threads change these flags too, so both helpers go through the pane's lock; the
        // member pointer picks the flag.
        GardeSectionUnitaire garde(voie);
        return TableVoies[voie].*champ;
    }
    void Fixe(int voie, uint8_t FicheVoie::*champ, uint8_t valeur)
    {
        GardeSectionUnitaire garde(voie);
        TableVoies[voie].*champ = valeur;
    }

    zr8::test::TempFolder dossier;
    HorlogeRapideRejeuCaisses horloge;
    std::mutex mutex_;
    std::vector<Recu> recus_;

private:
    zr8::test::ScopedEnv disques_, run_;
    std::vector<std::unique_ptr<ThMagnetoCaisse>> threads_;
};

// Times are milliseconds within the minute. Between the tickets stand an empty record of length 0,
// a five-character line too short to be a ticket and a line of register 4, so the reader has to
// step over each by its length to reach D.
const std::string MinuteQuatreTickets = RecordCai(10000, 3, "A") + RecordCai(29000, 3, "B") +
                                        "000000000000" + RecordCai(30000, 3, "C") + "030500000005COURT" +
                                        RecordCai(31000, 4, "AUTRE") + RecordCai(45000, 3, "D");
// The same tickets, all due at the minute's start.
const std::string MinuteDebut = RecordCai(0, 3, "A") + RecordCai(0, 3, "B") + RecordCai(0, 4, "AUTRE") +
                                RecordCai(0, 3, "C") + RecordCai(0, 3, "D");

TEST_F(RejeuCaisses, AMinuteEnteredAtSecondThirtySkipsTheEarlierTickets)
{
    EcritMinute(7, ".cai", MinuteQuatreTickets);
    // Entry at second 30 drops A at 10 s and B at 29 s, while C at exactly 30 s is still due. D at
    // 45 s waits until the position moves to 50; since the minute was already entered, it is sent
    // and not skipped.
    FixePosition(7, 30);
    Lance(0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    EXPECT_EQ(Titres(), std::vector<std::string>{"C"}) << "D is not due yet; another register is not served";
    FixePosition(7, 50);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 2; }));
    EXPECT_EQ(Titres(), (std::vector<std::string>{"C", "D"}));
    // Taken only after Nombre and Titres have returned: they lock the same mutex, which is not
    // recursive.
    std::lock_guard verrou(mutex_);
    EXPECT_EQ(recus_[0].message, MessageZr8::MAG_CAISSES);
    EXPECT_EQ(recus_[0].code, 3u);
    EXPECT_EQ(recus_[0].contenu.back(), '\x02') << "the line and its separator";
}

TEST_F(RejeuCaisses, PauseHoldsTicketsAndEachStepReleasesOne)
{
    EcritMinute(7, ".cai", MinuteDebut);
    // Set before the thread starts. All these tickets are due at once, so the pause alone holds
    // them back.
    Fixe(0, &FicheVoie::LecturePause, 1);
    Lance(0);
    for (std::size_t pas = 1; pas <= 2; ++pas) {
        Fixe(0, &FicheVoie::DemandeTicketSuivant, 1);
        // The thread clears the request once the step is served, so the count is read only after
        // that. Two steps release A and B, and lifting the pause lets C and D follow.
        ASSERT_TRUE(waitUntil([&] { return Champ(0, &FicheVoie::DemandeTicketSuivant) == 0; }));
        EXPECT_EQ(Nombre(), pas) << "one ticket per step";
        EXPECT_EQ(Champ(0, &FicheVoie::LecturePause), 1) << "paused again";
    }
    Fixe(0, &FicheVoie::LecturePause, 0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 4; }));
    EXPECT_EQ(Titres(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(RejeuCaisses, ALowerPaneInPlaybackServesASharedRegister)
{
    Lie(1, {3, 5});
    Lie(2, {5}, false);
    const auto servies = [](int voie) {
        // The links are copied under the pane's lock, which is released before PrepareService
        // works out which registers this pane keeps against the others.
        FamilleCaisses f(voie, true, {}, nullptr);
        {
            GardeSectionUnitaire garde(voie);
            f.CopieLiens(TableVoies[voie]);
        }
        f.PrepareService();
        return f.Servies();
    };
    EXPECT_EQ(servies(0), std::vector<int32_t>{3});
    EXPECT_EQ(servies(1), std::vector<int32_t>{5}) << "pane 0 hands register 3 over";
    EXPECT_EQ(servies(2), std::vector<int32_t>{}) << "pane 1 serves 5";
    Lie(0, {3}, false);
    EXPECT_EQ(servies(1), (std::vector<int32_t>{3, 5})) << "a pane out of playback serves nothing";

    // Both threads run: each ticket comes once.
    Lie(0, {3});
    EcritMinute(7, ".cai", MinuteDebut);
    Lance(0);
    Lance(1);
    // Waiting for at least four lets a ticket sent twice show up in the list below instead of
    // running into the time limit.
    ASSERT_TRUE(waitUntil([&] { return Nombre() >= 4; }));
    EXPECT_EQ(Titres(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(RejeuCaisses, AWholeTicketFetchedFromTheRecorder)
{
    // The ticket is 24 bytes long, line break included, so its header reads 010000000024. The
    // second record, stamped 2 s, lies before the entry at second 10 and must not arrive.
    const std::string ticket = "CAISSE 3;Client;;PAIN\r\n;";
    char entete[13];
    std::snprintf(entete, sizeof entete, "%06d%06d", 10000, static_cast<int>(ticket.size()));
    const std::string record = entete + ticket;
    EcritMinute(8, ".str", record + "002000000003abc");
    JournalEnregistreur journal{dossier / "recorder.log"};
    CameraServie camera;
    camera.libelle = "CAM1";
    camera.stockage = RacineRejeuCaisses;
    ParametresServeur p;
    p.disques = dossier / "drives";
    p.donnees = dossier / "DONNEES";
    ServeurEnregistreur serveur(p, {camera}, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());

    // With the recorder no longer local, the pane asks the server at its address and port instead
    // of opening the minute file itself. The server reads the same drives folder.
    Visu().Mots.EnregistreurLocal = 0;
    ReglagesCaissesVisu().Leo = false;
    {
        GardeSectionUnitaire garde(0);
        std::snprintf(TableVoies[0].AdresseEnregistreur, sizeof TableVoies[0].AdresseEnregistreur, "127.0.0.1");
        TableVoies[0].PortEnregistreur = serveur.Port();
    }
    FixePosition(8, 10);
    Lance(0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    {
        std::lock_guard verrou(mutex_);
        EXPECT_EQ(recus_[0].code, 3u) << "the pane's first register";
        EXPECT_EQ(recus_[0].contenu, record) << "the whole record, header included";
    }
    // The ticket is announced before the work file is necessarily gone, so its removal is waited
    // for. The rfind from position 0 tests whether the name starts with the prefix.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& e : fs::recursive_directory_iterator(dossier / "run"))
            if (e.path().filename().string().rfind("magneto_caisse", 0) == 0)
                return false;
        return true;
    })) << "the work file goes after use";
}

} // namespace

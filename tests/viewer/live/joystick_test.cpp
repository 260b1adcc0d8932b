// The joystick PTZ: the Linux joystick layer on a FIFO standing for "js0", and the joystick
// thread's cycles fed by that FIFO on a clock the test moves.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "support/attente.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "tests/viewer/live/transport_fixture.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/live/regles_joystick.h"
#include "viewer/live/th_joystick.h"
#include "viewer/base/droits_visu.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;

namespace {

// Stick positions (the kernel's signed values) whose axis value is the given one.
constexpr int16_t Manche27 = 17695, Manche28 = 18350, Manche4 = 2622;

// Event types of the Linux joystick interface; the bit 0x80 is added to them for the initial state
// records.
constexpr uint8_t Bouton = 0x01, Axe = 0x02;

// A device folder whose "js0" is a FIFO the test writes event records into.
class FifoJoystick {
public:
    explicit FifoJoystick(const fs::path& dossier) : dossier_(dossier)
    {
        fs::create_directories(dossier);
        ::mkfifo((dossier / "js0").c_str(), 0600);
    }
    ~FifoJoystick()
    {
        FermeEcrivain();
        if (lecteur_ >= 0)
            ::close(lecteur_);
    }
    // Opens the writer (a reader of the test's own keeps the FIFO open until then).
    void OuvreEcrivain()
    {
        // A non-blocking open for writing fails on a FIFO that nobody reads, so the reader has to
        // be opened first.
        lecteur_ = ::open((dossier_ / "js0").c_str(), O_RDONLY | O_NONBLOCK);
        ecrivain_ = ::open((dossier_ / "js0").c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(ecrivain_, 0);
    }
    // Closing the write end is how a test unplugs the controller: once the queued records are
    // read, the next read reports the end of the file. The reset to -1 lets the destructor call
    // this again.
    void FermeEcrivain()
    {
        if (ecrivain_ >= 0)
            ::close(ecrivain_);
        ecrivain_ = -1;
    }
    // True when someone holds the FIFO open for reading.
    bool LecteurOuvert() const
    {
        // Opening for writing without blocking succeeds only while a reader exists. The test's own
        // reader counts too, so the answer tells something about the joystick layer only before
        // OuvreEcrivain.
        const int fd = ::open((dossier_ / "js0").c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }
    void Evenement(uint8_t type, uint8_t numero, int16_t valeur)
    {
        // A kernel record is 8 bytes: time in 0 to 3, left at zero here, the signed value in 4 and
        // 5, then type and number. Appui(3) writes value 1, type 1, number 3.
        uint8_t e[8] = {};
        std::memcpy(e + 4, &valeur, 2);
        e[6] = type;
        e[7] = numero;
        ASSERT_EQ(::write(ecrivain_, e, 8), 8);
    }
    void Appui(int b)
    {
        Evenement(Bouton, uint8_t(b), 1);
    }
    void Relache(int b) { Evenement(Bouton, uint8_t(b), 0); }

private:
    fs::path dossier_;
    int lecteur_ = -1, ecrivain_ = -1;
};

// Drives a TH_Joystick by hand: its clock is a fake one, its device folder holds the FIFO, and its
// actions append to vectors that the tests compare. A test grants PTZ with Ptz, finds the
// controller with Pret, then writes events and calls Cycle. A pane granted PTZ after Pret is
// announced through ListeVoiesPtzChangee.
class Joystick : public live_test::TransportTest {
protected:
    Joystick() : fifo(dossier / "input")
    {
        NombreVoiesMosaique = 16;
        Droits().GestionJoystick = 1;
        Mosaique().ListeVoiesPtzChangee = 0;
        fs::create_directories(dossier / "DONNEES");
        ChoisitDossierHistorique(dossier / "DONNEES");
        OptionsJoystick o;
        o.Horloge = &horloge;
        o.Dossier = dossier / "input";
        o.Actions.MarqueLabels = [this](int v) { marques.push_back(v); };
        o.Actions.BasculeVueUnique = [this](int v) { vuesUniques.push_back(v); };
        o.Actions.CommandeEnregistrementVoie = [this](int v, bool start) { enregistrements.emplace_back(v, start); };
        o.Actions.Zoom = [this](int v, uint8_t sens) { zooms.emplace_back(v, sens); };
        // With true, the tests run the cycles themselves; the last test passes false and lets the
        // thread run its own loop.
        joystick = std::make_unique<TH_Joystick>(true, std::move(o));
    }
    ~Joystick() override
    {
        // Must go first: the actions write into vectors declared after this member, which would
        // otherwise be destroyed before it. The history folder is then let go before the base
        // class and its temporary folder end.
        joystick.reset();
        ChoisitDossierHistorique({});
        Droits().GestionJoystick = 1;
    }
    static void Ptz(std::initializer_list<int> voies)
    {
        // Only adds rights: panes outside the list keep what they had. Pane 2 gets the name CAM3.
        for (int n : voies)
            Voie(n, [n](FicheVoie& v) {
                v.PtzAutorise = 1;
                std::snprintf(v.NomCamera, sizeof v.NomCamera, "CAM%d", n + 1);
            });
    }
    // A controller found on the first cycle.
    void Pret()
    {
        // The writer has to be open before the cycle, or the FIFO reads as ended and the search
        // fails.
        fifo.OuvreEcrivain();
        joystick->Cycle();
        ASSERT_TRUE(joystick->JoystickPret);
    }
    // One cycle 60 ms after the previous one.
    void Cycle()
    {
        horloge.advance(60);
        joystick->Cycle();
    }
    // Takes pane n's move request as the transport would: the values, then cleared.
    static std::vector<int32_t> PrendMvt(int n)
    {
        return Lit(n, [](FicheVoie& v) {
            std::vector<int32_t> m;
            // Values are returned only with a pending request, so an empty result means none was
            // made since the last call, whatever PtzX and the others still hold.
            if (v.DemandeMvt)
                m = {v.PtzX, v.PtzY, v.PtzH, v.PtzW};
            v.DemandeMvt = 0;
            return m;
        });
    }
    int LignesJournal(const std::string& texte)
    {
        const std::string j = zr8::test::readFile(dossier / "DONNEES" / "historique.txt");
        int n = 0;
        // Counts occurrences of the text, not lines, in the journal as it is on disk now.
        for (std::size_t p = j.find(texte); p != std::string::npos; p = j.find(texte, p + 1))
            ++n;
        return n;
    }

    zr8::test::FakeClock horloge;
    FifoJoystick fifo;
    std::unique_ptr<TH_Joystick> joystick;
    std::vector<int> marques, vuesUniques;
    std::vector<std::pair<int, bool>> enregistrements;
    std::vector<std::pair<int, uint8_t>> zooms;
};

} // namespace

TEST(ReglesJoystick, AxisValuesDeadZoneAndSpeeds)
{
    struct Cas {
        uint32_t position;
        int valeur;
    };
    // The range 0 to 65534 maps to -50 to 50 around 32767. Position 32767 + 18350 = 51117 is 78 %
    // of the way, hence 28. The dead zone shows at 35390, whose value of 4 becomes 0, while 36044
    // gives 5 and is kept.
    for (const Cas c : {Cas{0, -50}, Cas{65534, 50}, Cas{32767, 0}, Cas{uint32_t(32767 + Manche4), 0},
                        Cas{uint32_t(32767 + Manche27), 27}, Cas{uint32_t(32767 + Manche28), 28},
                        Cas{uint32_t(32767 - Manche28), -28}, Cas{35390, 0}, Cas{36044, 5}})
        EXPECT_EQ(ValeurAxe(c.position, 0, 65534), c.valeur) << c.position;
    EXPECT_EQ(ValeurAxe(100, 0, 0), 0) << "an empty range";
    // Value 27 is still slow, a step of 20, and 28 is fast, a step of 40. H and W are twice the
    // size of the step plus one: 20 gives 41, 40 gives 81, 0 gives 1. Y has the opposite sign to
    // its axis.
    const MouvementJoystick lent = MouvementManche(PasManche(27), 0);
    EXPECT_EQ(std::vector<int32_t>({lent.X, lent.Y, lent.H, lent.W}), std::vector<int32_t>({20, 0, 41, 1}));
    EXPECT_FALSE(lent.Rapide);
    const MouvementJoystick rapide = MouvementManche(PasManche(-5), PasManche(28));
    EXPECT_EQ(std::vector<int32_t>({rapide.X, rapide.Y, rapide.H, rapide.W}), std::vector<int32_t>({-20, -40, 41, 81}));
    EXPECT_TRUE(rapide.Rapide) << "either axis fast";
}

TEST(CoucheJoystick, FailureCodes)
{
    zr8::test::TempFolder dossier;
    zr8::JoystickPosition p;
    zr8::JoystickCaps caps;
    EXPECT_EQ(zr8::Joysticks(dossier / "absent").position(0, p), zr8::JoystickDriverAbsent);
    zr8::Joysticks joysticks(dossier.path());
    EXPECT_EQ(joysticks.position(16, p), zr8::JoystickBadId);
    EXPECT_EQ(joysticks.position(-1, p), zr8::JoystickBadId);
    EXPECT_EQ(joysticks.position(3, p), zr8::JoystickAbsent);
    EXPECT_EQ(joysticks.caps(3, caps), zr8::JoystickAbsent);
    // The FIFO appears in a folder this layer object has already searched, so js0 has to be found
    // without building a new one.
    FifoJoystick fifo(dossier.path());
    fifo.OuvreEcrivain();
    ASSERT_EQ(joysticks.caps(0, caps), zr8::JoystickOk);
    EXPECT_EQ(caps.Max[0] - caps.Min[0], 65534u);
    fifo.Evenement(Axe | 0x80, 0, -32767); // an initial state record counts too
    fifo.Evenement(Axe, 1, 32767);
    fifo.Appui(3);
    fifo.Appui(0);
    fifo.Relache(3);
    // One call has to take in all five queued records. Axis values are shifted by 32767, so -32767
    // reads 0 and 32767 reads 65534; button 3 was released again, which leaves bit 0 alone in the
    // mask.
    ASSERT_EQ(joysticks.position(0, p), zr8::JoystickOk);
    EXPECT_EQ(p.Axes[0], 0u);
    EXPECT_EQ(p.Axes[1], 65534u);
    EXPECT_EQ(p.Axes[2], 32767u) << "an axis never moved stays centred";
    EXPECT_EQ(p.Buttons, 1u);
    fifo.FermeEcrivain();
    EXPECT_EQ(joysticks.position(0, p), zr8::JoystickUnplugged) << "the device ended";
}

TEST_F(Joystick, OptionClearNeverOpensTheDevice)
{
    Droits().GestionJoystick = 0;
    const int64_t avant = horloge.nowMs();
    joystick->Cycle();
    // Checked before OuvreEcrivain, whose own reader would make this true.
    EXPECT_FALSE(fifo.LecteurOuvert());
    EXPECT_EQ(horloge.nowMs(), avant) << "no search, no pause";
    EXPECT_EQ(joystick->DerniereErreur, 0);
    Droits().GestionJoystick = 1;
    fifo.OuvreEcrivain();
    joystick->Cycle();
    EXPECT_TRUE(joystick->JoystickPret) << "searched once the option is set";
}

TEST_F(Joystick, NoControllerSearchesAgainAfterFiveSeconds)
{
    const int64_t avant = horloge.nowMs();
    joystick->Cycle(); // the FIFO has no writer: its read ends at once
    EXPECT_FALSE(joystick->JoystickPret);
    // The pause passes on the fake clock, inside the cycle itself, so the test does not really
    // wait.
    EXPECT_EQ(horloge.nowMs() - avant, 5000);
    EXPECT_EQ(joystick->DerniereErreur, zr8::JoystickAbsent) << "js1 .. js15 do not exist";
}

TEST_F(Joystick, StickSpeedsAndDeadZone)
{
    Ptz({2});
    Pret();
    EXPECT_EQ(marques, std::vector<int>({2}));
    struct Cas {
        uint8_t axe;
        int16_t valeur;
        std::vector<int32_t> mvt;
    };
    for (const Cas& c : {Cas{0, Manche27, {20, 0, 41, 1}}, Cas{0, Manche28, {40, 0, 81, 1}},
                         Cas{0, int16_t(-Manche28), {-40, 0, 81, 1}}, Cas{1, Manche27, {0, -20, 1, 41}},
                         Cas{1, int16_t(-Manche28), {0, 40, 1, 81}}, Cas{0, Manche4, {}}}) {
        // Both axes return to the centre before each case; otherwise the previous deflection would
        // add to the new one, or count as a held stick and make no request.
        fifo.Evenement(Axe, 0, 0);
        fifo.Evenement(Axe, 1, 0);
        Cycle(); // centred: the move, if any, stops
        fifo.Evenement(Axe, c.axe, c.valeur);
        Cycle();
        EXPECT_EQ(PrendMvt(2), c.mvt) << int(c.axe) << " " << c.valeur;
    }
}

TEST_F(Joystick, HeldStickMakesOneRequestPerSpeedClassAndStopsLater)
{
    Ptz({0});
    Pret();
    fifo.Evenement(Axe, 0, Manche28);
    Cycle();
    EXPECT_EQ(PrendMvt(0), std::vector<int32_t>({40, 0, 81, 1}));
    for (int i = 0; i < 5; ++i)
        Cycle();
    // PrendMvt cleared the first request, so one found here would come from the five held cycles.
    EXPECT_TRUE(PrendMvt(0).empty()) << "held: no new request";
    EXPECT_EQ(LignesJournal("D\xC3\xA9placement manuel"), 1);
    fifo.Evenement(Axe, 0, Manche27);
    Cycle();
    Cycle();
    EXPECT_EQ(PrendMvt(0), std::vector<int32_t>({20, 0, 41, 1})) << "fast to slow";
    // The two cycles add one journal entry between them.
    EXPECT_EQ(LignesJournal("D\xC3\xA9placement manuel"), 2);
    fifo.Evenement(Axe, 1, Manche28);
    Cycle();
    // Axis 0 is still held at slow speed, so a single request carries both steps, 20 and -40.
    EXPECT_EQ(PrendMvt(0), std::vector<int32_t>({20, -40, 41, 81})) << "slow to fast on the other axis";
    fifo.Evenement(Axe, 0, 0);
    fifo.Evenement(Axe, 1, 0);
    const int64_t avant = horloge.nowMs();
    Cycle();
    // 60 ms come from the Cycle helper and 250 ms from the pause made in the joystick's own cycle.
    EXPECT_EQ(horloge.nowMs() - avant, 60 + 250) << "the stop waits 250 ms";
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return v.DemandeStp; }), 1);
    Voie(0, [](FicheVoie& v) { v.DemandeStp = 0; });
    // The flag is cleared as if the stop had been taken; a second centred cycle must not set it
    // again.
    Cycle();
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return v.DemandeStp; }), 0) << "one stop";
    // One entry for each of the three move requests; the stop adds none.
    EXPECT_EQ(LignesJournal("D\xC3\xA9placement manuel"), 3);
}

TEST_F(Joystick, ButtonsCycleTheMarkedPaneAndWrap)
{
    Ptz({0, 2, 5});
    Pret();
    // The release gets a cycle of its own, so that the next press of the same button is seen as a
    // new one.
    const auto clic = [this](int b) {
        fifo.Appui(b);
        Cycle();
        fifo.Relache(b);
        Cycle();
    };
    clic(5);
    clic(11);
    clic(5);
    clic(4);
    clic(10);
    // Pret marks 0, then buttons 5 and 11 go forward to 2 and 5, and 5 wraps to 0; button 4 wraps
    // back to 5 and 10 goes back to 2.
    EXPECT_EQ(marques, std::vector<int>({0, 2, 5, 0, 5, 2}));
    fifo.Appui(6);
    fifo.Appui(7);
    Cycle();
    EXPECT_EQ(marques.size(), 6u) << "buttons 6 and 7 do nothing";
}

TEST_F(Joystick, PresetsViewAndRecordingOfTheCurrentPane)
{
    Ptz({3});
    Pret();
    fifo.Appui(2);
    Cycle();
    // The preset is stored from 0 but written in the journal from 1: button 2 stores 2 and logs
    // Preset 3.
    EXPECT_EQ(Lit(3, [](FicheVoie& v) { return std::make_pair(v.DemandeGotoPreset, v.Preset); }),
              std::make_pair(uint8_t(1), 2));
    EXPECT_EQ(LignesJournal("D\xC3\xA9placement au Preset 3"), 1);
    fifo.Appui(8);
    fifo.Appui(9);
    Cycle();
    // The test sets this flag in place of the transport. The next press of button 9 then asks for
    // a stop, and once EnregistrementCoupe is set too, a start again. Button 8 stays down
    // throughout and still opens the single view once.
    Voie(3, [](FicheVoie& v) { v.EnregistrementLance = 1; });
    fifo.Relache(9);
    Cycle();
    fifo.Appui(9);
    Cycle();
    Voie(3, [](FicheVoie& v) { v.EnregistrementCoupe = 1; });
    fifo.Relache(9);
    Cycle();
    fifo.Appui(9);
    Cycle();
    EXPECT_EQ(vuesUniques, std::vector<int>({3}));
    EXPECT_EQ(enregistrements, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}, {3, true}}))
        << "started, stopped while it runs, started again once cut";
}

TEST_F(Joystick, ZoomStepsAtMostEvery300Ms)
{
    Ptz({1});
    Pret();
    fifo.Evenement(Axe, 2, 30000);
    Cycle();
    fifo.Appui(0);
    Cycle(); // 60 ms later: the cycle ends before the buttons
    EXPECT_EQ(Lit(1, [](FicheVoie& v) { return v.DemandeGotoPreset; }), 0);
    // With the 60 ms of Cycle, 360 ms have passed since the last cycle. Button 0 is still down,
    // and its press, not handled in the cycle that ended early, now gives the preset request.
    horloge.advance(300);
    Cycle();
    EXPECT_EQ(Lit(1, [](FicheVoie& v) { return v.DemandeGotoPreset; }), 1);
    fifo.Evenement(Axe, 2, -30000);
    Cycle();
    // The second number is the direction: 1 for the positive side of axis 2, 0 for the negative
    // side.
    EXPECT_EQ(zooms, (std::vector<std::pair<int, uint8_t>>{{1, 1}, {1, 1}, {1, 0}}));
}

TEST_F(Joystick, WithoutPtzPaneNothingActs)
{
    Ptz({});
    Pret();
    fifo.Evenement(Axe, 0, Manche28);
    fifo.Evenement(Axe, 2, 30000);
    fifo.Appui(0);
    fifo.Appui(5);
    Cycle();
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(Lit(n, [](FicheVoie& v) { return v.DemandeMvt + v.DemandeGotoPreset; }), 0);
    EXPECT_TRUE(zooms.empty());
    // -1 stands for no marked pane, and button 5 had nothing to move to.
    EXPECT_EQ(marques, std::vector<int>({-1}));
    // The buttons are released first so that the next mark comes from the new list and not from a
    // press.
    fifo.Relache(0);
    fifo.Relache(5);
    Ptz({4});
    Mosaique().ListeVoiesPtzChangee = 1;
    Cycle();
    EXPECT_EQ(marques, std::vector<int>({-1, 4})) << "the list follows the mosaic";
    EXPECT_EQ(Mosaique().ListeVoiesPtzChangee.load(), 0);
}

TEST_F(Joystick, UnpluggedSearchesAgainAfterOneSecond)
{
    Ptz({0});
    Pret();
    fifo.FermeEcrivain();
    const int64_t avant = horloge.nowMs();
    Cycle();
    EXPECT_FALSE(joystick->JoystickPret);
    // A lost controller is searched for again after 1000 ms, against 5000 ms when the search found
    // none; 60 ms are the helper's.
    EXPECT_EQ(horloge.nowMs() - avant, 60 + 1000);
    EXPECT_EQ(marques, std::vector<int>({0, -1})) << "unmarked";
    EXPECT_EQ(joystick->DerniereErreur, zr8::JoystickUnplugged);
    fifo.OuvreEcrivain();
    Cycle();
    EXPECT_TRUE(joystick->JoystickPret) << "found again";
}

TEST_F(Joystick, ThreadRunsItsLoopAndEnds)
{
    Ptz({0});
    fifo.OuvreEcrivain();
    // The thread moves this clock from its own side, so it gets one apart from the fixture's. The
    // fixture's joystick runs no cycle here, which leaves the FIFO to the thread.
    zr8::test::FakeClock rapide;
    OptionsJoystick o;
    o.Horloge = &rapide;
    o.Dossier = dossier / "input";
    // Starts at -2, which is neither a pane nor the -1 of no pane, so 0 can only come from the
    // action. It is atomic because the thread writes it while the test reads it.
    std::atomic<int> marque{-2};
    o.Actions.MarqueLabels = [&marque](int v) { marque = v; };
    // Declared after the clock and the atomic it uses, so it is destroyed before them.
    TH_Joystick fil(false, std::move(o));
    EXPECT_TRUE(zr8::test::waitUntil([&] { return marque.load() == 0; }));
    // The loop has to be asked to end before the wait, which is bounded so that a stuck thread
    // fails the test.
    fil.Terminate();
    EXPECT_TRUE(fil.WaitFor(10000));
}

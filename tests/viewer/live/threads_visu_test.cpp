// The threads of the viewer's whole run: their loops end on their own stop byte or on the
// global stop byte, and the overlay threads end at once with NOAFF. Their waits end on the
// events they wait for: a change of their pane's record, a handed picture, a captured block,
// the global stop.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/temp_folder.h"
#include "viewer/live/son/capture_audio.h"
#include "viewer/panes/charge/th_cpu_visu.h"
#include "viewer/live/son/th_son.h"
#include "viewer/live/th_joystick.h"
#include "viewer/live/son/th_parler.h"
#include "viewer/panes/thread_visu.h"
#include "viewer/live/decode/th_visu_aff.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {

constexpr int64_t Longtemps = 10000;

class ThreadsVisu : public ::testing::Test {
protected:
    ThreadsVisu() : runtime_("ZR8_RUNTIME_DIR", (dossier / "run").string())
    {
        CreeSemaphores();
        FinApplication = 0;
    }
    ~ThreadsVisu() override
    {
        FinApplication = 0;
        Visu().Mots.SansAffichage = 0;
        FermeSemaphores();
    }

private:
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv runtime_;
};

// Waits once on the system clock, with a bound no test reaches.
class Dormeur final : public zr8::WorkerThread {
protected:
    void Execute() override { WaitWake(zr8::clock(), 3'600'000, 1); }
};

// A viewer thread that waits, with a bound no test reaches, until a stop byte is raised.
class DormeurVisu final : public ThreadVisu {
public:
    DormeurVisu() { Demarre(false); }
    ~DormeurVisu() override { Arrete(); }

protected:
    void Execute() override
    {
        while (!ArretDemande())
            WaitWake(zr8::clock(), 3'600'000, 1);
    }
};

TEST_F(ThreadsVisu, PaneRecordChangesWakeThePanesThreads)
{
    Dormeur son, affichage;
    PublieSonVoie(3, &son);
    PublieAffichageVoie(3, &affichage);
    son.Start();
    affichage.Start();
    SousVerrouVoie(3, [](FicheVoie& v) { v.SonActif = 1; });
    EXPECT_TRUE(son.WaitFor(Longtemps)) << "the sound switched on under the pane lock";
    TamponsRemise& remise = TableVoies[3].Remise;
    remise.Alloue();
    remise.Remet(remise.Libre(), 1);
    EXPECT_TRUE(affichage.WaitFor(Longtemps)) << "a picture handed over";
    PublieSonVoie(3, nullptr);
    PublieAffichageVoie(3, nullptr);
    SousVerrouVoie(3, [](FicheVoie& v) { v.SonActif = 0; });
    remise.Libere();
}

TEST_F(ThreadsVisu, AFilledCaptureBlockWakesTheTalkBackThread)
{
    Dormeur parler;
    PublieParler(&parler);
    parler.Start();
    FinTamponCapture(zr8::SoundBlockFilled);
    EXPECT_TRUE(parler.WaitFor(Longtemps));
    PublieParler(nullptr);
    CaptureSon.BlocCaptureRempli = 0;
}

TEST_F(ThreadsVisu, RaisingTheGlobalStopByteWakesTheWaits)
{
    DormeurVisu dormeur;
    FinApplication = 1;
    ThreadVisu::ReveilleTous();
    EXPECT_TRUE(dormeur.WaitFor(Longtemps));
}

TEST_F(ThreadsVisu, LoopsEndOnTheGlobalStopByte)
{
    TH_Son son(false, 3);
    Th_Parler parler(false);
    Th_Cpu_Visu cpu(true);
    EXPECT_FALSE(son.WaitFor(0));
    EXPECT_FALSE(cpu.Started()) << "created suspended";
    FinApplication = 1;
    EXPECT_TRUE(son.WaitFor(Longtemps));
    EXPECT_TRUE(parler.WaitFor(Longtemps));
    EXPECT_FALSE(son.Terminated()) << "ended by the global stop byte alone";
}

TEST_F(ThreadsVisu, LoopsEndOnTheirOwnStopByte)
{
    TH_Joystick joystick(false);
    Th_VisuAff affichage(false, 0);
    joystick.Terminate();
    EXPECT_TRUE(joystick.WaitFor(Longtemps));
    EXPECT_FALSE(affichage.WaitFor(0));
}

TEST_F(ThreadsVisu, OverlayThreadsEndAtOnceWithoutOverlays)
{
    Visu().Mots.SansAffichage = 1;
    Th_VisuAff affichage(false, 15);
    EXPECT_TRUE(affichage.WaitFor(Longtemps));
    EXPECT_FALSE(affichage.Terminated());
}

} // namespace

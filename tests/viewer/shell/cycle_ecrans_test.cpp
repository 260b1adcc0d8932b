// The camera cycle over the screens of a camera database built from records: the loader, the
// start, the steps, the screens out of the cycle and the dwell time.
#include "arbre_fixture.h"
#include "viewer/shell/arbre/cycle_ecrans.h"
#include "viewer/shell/arbre/noeuds_arbre.h"
#include "support/gui_app.h"

namespace {

// Drives the cycle by calling its timer handler directly, on a database with two screens: screen 0
// with five panes, one of them a plan, and screen 1 with two.
class Cycle : public ArbreFixture {
protected:
    void SetUp() override
    {
        zr8::test::guiApp();
        ArbreFixture::SetUp();
    }
    // Screen k marked out of the cycle or not.
    static void HorsCycle(std::initializer_list<int> ecrans)
    {
        // Clears every mark first, so the list given is the complete set of excluded screens and
        // nothing remains from an earlier call.
        for (int k = 0; k < NombreEcransMonitoring; ++k)
            TableEcrans[k].HorsCycle = 0;
        for (int k : ecrans)
            TableEcrans[k].HorsCycle = 1;
    }
    static void PanesLive()
    {
        // Marks the panes as running, so a test can see whether a tick stops them.
        for (int voie = 0; voie < NombreVoies; ++voie)
            TableVoies[voie].VoieActive = 1;
    }
    CycleEcrans cycle;
};

TEST_F(Cycle, LoaderCopiesTheWholeEntryAndEmptiesPanesPastTheMosaic)
{
    // Leftovers from an earlier screen: pane 1 is about to receive a plan and pane 6 lies past the
    // five panes of screen 0.
    TableVoies[1].CodecDirect = 2;
    TableVoies[6].CleCamera = 44;
    Arbre().EcranCycle = 0;
    ChargeMonitoringCourant();
    EXPECT_STREQ(TableVoies[0].NomCamera, "C1");
    EXPECT_EQ(TableVoies[1].AffichePlan, 1);
    EXPECT_EQ(TableVoies[1].CodecDirect, 0) << "a plan entry's camera fields are zero";
    EXPECT_EQ(TableVoies[1].PlanACharger, 0);
    EXPECT_EQ(TableVoies[6].NomCamera[0], '\0');
    EXPECT_EQ(TableVoies[6].NumeroCamera, -1);
    EXPECT_EQ(TableVoies[6].CleCamera, 44) << "the cycle keeps the keys of panes past the mosaic";
    EXPECT_EQ(Arbre().PlanVisibleEcran, 1);
    // Goes up by one per screen loaded, so it also shows when nothing was loaded.
    EXPECT_EQ(initMonitoring, 1);

    Arbre().EcranCycle = 1;
    ChargeMonitoringCourant();
    EXPECT_EQ(NombreVoiesMosaique.load(), 2);
    EXPECT_EQ(Arbre().PlanVisibleEcran, 0);
    // -1 and 2 are the nearest indexes on either side of the valid 0 and 1.
    for (const int ecran : {-1, 2})
        Arbre().EcranCycle = ecran, ChargeMonitoringCourant();
    EXPECT_EQ(initMonitoring, 2) << "screens outside the table load nothing";
}

TEST_F(Cycle, StartAlwaysLoadsScreenZeroAndStepsSkipScreensOutOfTheCycle)
{
    HorsCycle({0});
    Arbre().EcranCycle = 1;
    cycle.FlagCycleClick(true, "2");
    EXPECT_EQ(Arbre().EcranCycle, 0);
    EXPECT_EQ(NombreVoiesMosaique.load(), 5) << "screen 0 even out of the cycle";
    EXPECT_TRUE(cycle.TimerCycle.isActive());
    EXPECT_EQ(cycle.TimerCycle.interval(), 2000);
    for (int tick = 0; tick < 3; ++tick) {
        PanesLive();
        const int64_t debut = horloge.nowMs();
        cycle.TimerCycleTimer();
        EXPECT_EQ(Arbre().EcranCycle, 1) << "the only eligible screen reloads itself";
        EXPECT_EQ(NombreVoiesMosaique.load(), 2);
        // The handler's wait runs on the injected clock, so its length can be measured exactly.
        EXPECT_EQ(horloge.nowMs() - debut, AttenteCycleMs);
        EXPECT_TRUE(cycle.TimerCycle.isActive());
    }
    // With both screens back in the cycle, the step after the last one, 1, wraps round to 0.
    HorsCycle({});
    cycle.TimerCycleTimer();
    EXPECT_EQ(Arbre().EcranCycle, 0);
    cycle.FlagCycleClick(false, "2");
    EXPECT_FALSE(cycle.TimerCycle.isActive());
}

TEST_F(Cycle, EveryScreenOutOfTheCycleStopsAtTheFirstTickWithPanesIdle)
{
    HorsCycle({0, 1});
    // The start still loads screen 0 although it is excluded, so the counter is cleared next to
    // leave only what the tick does.
    cycle.FlagCycleClick(true, "20");
    initMonitoring = 0;
    PanesLive();
    cycle.TimerCycleTimer();
    EXPECT_FALSE(cycle.TimerCycle.isActive());
    EXPECT_FALSE(cycle.Actif());
    EXPECT_EQ(initMonitoring, 0);
    // The panes are stopped before the search for a next screen fails, so they stay idle even
    // though nothing was loaded.
    for (int voie = 0; voie < NombreVoies; ++voie)
        EXPECT_EQ(TableVoies[voie].VoieActive, 0) << voie;
}

TEST_F(Cycle, TickInPlaybackOrDuringAPhotoDoesNothingAndKeepsTheTimer)
{
    cycle.FlagCycleClick(true, "20");
    // The first pass is live with a photo in progress, the second is playback without one, so each
    // condition is tried alone.
    for (const bool enPhoto : {true, false}) {
        Lecteur().ModeLive = enPhoto ? 1 : 0;
        photo = enPhoto;
        PanesLive();
        cycle.TimerCycleTimer();
        EXPECT_EQ(Arbre().EcranCycle, 0);
        EXPECT_EQ(TableVoies[0].VoieActive, 1);
        EXPECT_TRUE(cycle.TimerCycle.isActive());
    }
}

TEST_F(Cycle, NoStartInPlaybackOrWithoutScreens)
{
    Lecteur().ModeLive = 0;
    cycle.FlagCycleClick(true, "20");
    EXPECT_FALSE(cycle.Actif());
    Lecteur().ModeLive = 1;
    NombreEcransMonitoring = 0;
    cycle.FlagCycleClick(true, "20");
    EXPECT_FALSE(cycle.Actif());
    EXPECT_EQ(initMonitoring, 0);
}

// "0" at the start gives the shortest dwell; "0" later stops the timer from firing, and a
// number again lets it fire.
TEST_F(Cycle, DwellTimeFromTheEditBox)
{
    cycle.FlagCycleClick(true, "0");
    EXPECT_TRUE(cycle.TimerCycle.isActive());
    EXPECT_EQ(cycle.TimerCycle.interval(), IntervalleCycleMinimalMs);
    // The cycle stays on while its timer is off; that is why a valid number typed later can
    // restart it without a new click.
    cycle.DureeCycleChange("0");
    EXPECT_TRUE(cycle.Actif());
    EXPECT_FALSE(cycle.TimerCycle.isActive());
    cycle.DureeCycleChange("abc");
    EXPECT_FALSE(cycle.TimerCycle.isActive());
    cycle.DureeCycleChange("-5");
    EXPECT_FALSE(cycle.TimerCycle.isActive());
    cycle.DureeCycleChange("3");
    EXPECT_TRUE(cycle.TimerCycle.isActive());
    EXPECT_EQ(cycle.TimerCycle.interval(), 3000);
    // Seconds become milliseconds within the range of an int: 2147483 gives 2147483000, which
    // fits, while 2147484 would give 2147484000, above 2147483647, and is held at `INT_MAX`. Text
    // that is no number gives 0.
    struct Cas {
        const char* texte;
        int ms;
    } cas[] = {{"20", 20000}, {"0", 0}, {"x", 0}, {"2147483", 2147483000}, {"2147484", INT_MAX},
               {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {" 7", 7000}};
    for (const Cas& c : cas)
        EXPECT_EQ(IntervalleCycle(c.texte), c.ms) << c.texte;
}

} // namespace

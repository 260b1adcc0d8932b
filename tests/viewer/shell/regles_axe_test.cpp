// The keypad commands' arithmetic without a window: mode rules, hour steps across midnight,
// minute cursor steps, speed gauge positions, camera steps and the next monitoring screen.
#include <gtest/gtest.h>

#include "viewer/shell/regles_axe.h"

using namespace std::chrono;

namespace {

// Takes year, month, day, while TexteDateAxe writes the day first. Nothing here checks that the
// date exists, so each call must pass a real one.
constexpr year_month_day Jour(int a, unsigned m, unsigned j) { return year{a} / month{m} / day{j}; }

TEST(ReglesAxe, EachCommandRunsOnlyInItsModes)
{
    struct Cas {
        int commande;
        bool live, magneto;
    };
    // The rows sit on the edges of the ranges: -1 and 23 are refused in both modes, 1, 9 and 10
    // run only in playback, 14 and 21 only live.
    const Cas cas[] = {{-1, false, false}, {0, true, true},   {1, false, true},  {9, false, true},
                       {10, false, true},  {11, true, true},  {12, true, true},  {13, true, true},
                       {14, true, false},  {15, true, true},  {16, true, true},  {20, true, true},
                       {21, true, false},  {22, true, true},  {23, false, false}, {1000, false, false}};
    for (const Cas& c : cas) {
        EXPECT_EQ(CommandeApplicable(c.commande, true), c.live) << c.commande;
        EXPECT_EQ(CommandeApplicable(c.commande, false), c.magneto) << c.commande;
    }
    // Comparing two booleans checks both directions: 21 must not be Droits, and its neighbours
    // must be.
    for (int commande = 16; commande <= 22; ++commande)
        EXPECT_EQ(PorteeCommande(commande) == PorteeCommandeAxe::Droits, commande != 21) << commande;
}

TEST(ReglesAxe, HourStepsCrossMidnightIntoTheNeighbourDay)
{
    const HeureAxe avant = HeurePrecedente(0, Jour(2026, 3, 1));
    EXPECT_EQ(avant.Heure, 23);
    EXPECT_TRUE(avant.JourChange);
    EXPECT_EQ(TexteDateAxe(avant.Date), "28-02-2026");

    const HeureAxe apres = HeureSuivante(23, Jour(2026, 12, 31));
    EXPECT_EQ(apres.Heure, 0);
    EXPECT_EQ(TexteDateAxe(apres.Date), "01-01-2027");

    const HeureAxe dansLeJour = HeureSuivante(22, Jour(2026, 12, 31));
    EXPECT_EQ(dansLeJour.Heure, 23);
    EXPECT_FALSE(dansLeJour.JourChange);
    // Hour 1 steps back to hour 0, which still belongs to the same day; only a step from 0 changes
    // the date.
    EXPECT_EQ(HeurePrecedente(1, Jour(2026, 1, 1)).Date, Jour(2026, 1, 1));
    EXPECT_EQ(TexteDateAxe(HeurePrecedente(0, Jour(2024, 3, 1)).Date), "29-02-2024") << "leap year";
}

TEST(ReglesAxe, MinuteStepsStayWithinTheHour)
{
    struct Cas {
        int curseur, suivant, precedent;
    };
    // The cursor counts seconds, 0 to 3599. A step back stops at 0, so 30 gives 0. A step forward
    // that would pass 3599 lands on 3539 instead: 3539 + 60 = 3599 is kept, but 3550 + 60 = 3610
    // gives 3539.
    const Cas cas[] = {{0, 60, 0}, {30, 90, 0}, {60, 120, 0}, {3539, 3599, 3479}, {3550, 3539, 3490}, {3599, 3539, 3539}};
    for (const Cas& c : cas) {
        EXPECT_EQ(CurseurMinuteSuivante(c.curseur), c.suivant) << c.curseur;
        EXPECT_EQ(CurseurMinutePrecedente(c.curseur), c.precedent) << c.curseur;
    }
    // Whole minutes, rounded down: 3539 / 60 gives 58.
    EXPECT_EQ(MinuteDuCurseur(3539), 58);
    EXPECT_EQ(MinuteDuCurseur(3599), 59);
    EXPECT_EQ(MinuteDuCurseur(59), 0);
}

TEST(ReglesAxe, SpeedStepsGiveTheirGaugePositions)
{
    // Argument 4 shares position 10 with the values outside 1 to 5.
    const std::pair<int, int> rapides[] = {{1, 8}, {2, 6}, {3, 7}, {4, 10}, {5, 9}, {9, 10}, {0, 10}, {-1, 10}};
    for (const auto& [argument, position] : rapides)
        EXPECT_EQ(PositionJaugeRapide(argument), position) << argument;
    struct Lent {
        int argument, position;
        bool pause;
    };
    // Arguments 2 and 5 both give position 1, so only Pause tells them apart. Values outside 1 to
    // 5 give 0 without a pause.
    const Lent lents[] = {{1, 4, false}, {2, 1, false}, {3, 3, false}, {4, 2, false}, {5, 1, true}, {6, 0, false}, {-7, 0, false}};
    for (const Lent& l : lents) {
        EXPECT_EQ(PositionJaugeLente(l.argument).Position, l.position) << l.argument;
        EXPECT_EQ(PositionJaugeLente(l.argument).Pause, l.pause) << l.argument;
    }
}

TEST(ReglesAxe, CameraStepsWrapAndSurviveATableRebuild)
{
    EXPECT_EQ(CameraSuivante(2, 3), 0);
    EXPECT_EQ(CameraSuivante(0, 3), 1);
    EXPECT_EQ(CameraPrecedente(0, 3), 2);
    EXPECT_EQ(CameraPrecedente(2, 3), 1);
    // 10 is first brought down to 3, then stepped back to 2.
    EXPECT_EQ(CameraPrecedente(10, 3), 2) << "an index past the count counts as the count";
    EXPECT_EQ(CameraSuivante(10, 3), 0);
    EXPECT_EQ(CameraSuivante(3, 3), 0);
    EXPECT_EQ(CameraSuivante(0, 1), 0);
    EXPECT_EQ(CameraPrecedente(0, 1), 0);
    // With a count of zero there is no camera to step to, whatever the index.
    EXPECT_FALSE(CameraSuivante(0, 0));
    EXPECT_FALSE(CameraPrecedente(4, 0));
}

TEST(ReglesAxe, TheNextScreenSkipsTheMarkedOnes)
{
    struct Cas {
        const char* quoi;
        int courant;
        // One flag per screen, true for a screen to skip; its size is the number of screens.
        std::vector<bool> horsCycle;
        std::optional<int> attendu;
    };
    // The search tries the current screen last: from 1 with 0 and 2 marked, it passes 2 and 0 and
    // returns to 1. Index 7 of three screens counts as 0, so the next is 1, unlike the camera
    // steps, where an index too large counts as the count.
    const Cas cas[] = {
        {"next one", 0, {false, false, false}, 1},
        {"skips a marked one", 0, {false, true, false}, 2},
        {"wraps to the first", 2, {false, true, false}, 0},
        {"wraps past marked ones", 1, {true, false, true}, 1},
        {"only the current unmarked", 0, {false, true, true}, 0},
        {"all marked", 1, {true, true, true}, std::nullopt},
        {"no screen", 0, {}, std::nullopt},
        {"index left by a rebuild", 7, {false, false, false}, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EcranSuivant(c.courant, c.horsCycle), c.attendu) << c.quoi;
}

} // namespace

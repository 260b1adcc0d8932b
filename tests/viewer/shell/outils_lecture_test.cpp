// The playback tools on the main window (Qt's offscreen platform, scripted boxes, fake clock):
// the three bookmark buttons, the comparison button's open flag and "Accès magnéto" from a
// live pane, with the day steps after it.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>

#include <QDate>

#include "controls/qjv_bouton.h"
#include "support/fake_clock.h"
#include "support/scripted_messages.h"
#include "viewer/shell/voies/horloge_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/comparaison/d_comparer.h"
#include "viewer/recordings/comparaison/joueur_comparaison.h"
#include "viewer/shell/lecture/outils_lecture.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/signets.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/commandes_axe.h"
#include "viewer/recordings/controle_magneto.h"

using namespace zr8::test;

namespace {

// Local time of 5 March 2026 at hh:mm, seconds since 1970.
int64_t Secondes(int jour, int heure, int minute)
{
    // Zeroing the structure leaves tm_sec at 0, so the result falls on the start of the minute.
    // tm_year counts from 1900 and tm_mon from 0, so 2 is March.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = jour;
    t.tm_hour = heure;
    t.tm_min = minute;
    // -1 lets mktime work out whether summer time applies on that day; the 0 left by the
    // initialisation would declare standard time.
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

// Fixture for the playback tools: a window in playback mode with its tools bound, an empty
// bookmark table and a fake clock. Bookmarks, camera count and clock are global state, so the
// destructor puts them back for the next test.
class OutilsLecture : public FenetreLecteurTest {
protected:
    OutilsLecture()
    {
        // Set before Fenetre() is called, because the window's threads take hold of the clock.
        zr8::setClock(&horloge);
        SignetsLecteur() = Signets{};
        f = &Fenetre();
        LieOutilsLecture(*f);
        Lecteur().ModeLive = 0;
    }
    // The window is released here, not left to the base class: members of this class, horloge
    // included, are destroyed before those of the base, so the threads would outlast their clock.
    ~OutilsLecture() override
    {
        SignetsLecteur() = Signets{};
        NombreCameras = 0;
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }
    // Sets the four fields in one modification. The date is text in day-month-year order, as
    // Moment() gives it back.
    void Position(const std::string& date, int h, int m, int s)
    {
        ModifiePositionMagneto([&](PositionLecture& p) {
            p.DateMagneto = date;
            p.Heure = h;
            p.Minute = m;
            p.Seconde = s;
        });
    }
    // Reads the position once into a local, so that date and time come from the same reading. The
    // time is zero-padded: 8, 0, 0 gives "08:00:00".
    static std::string Moment()
    {
        const PositionLecture p = PositionMagneto();
        char t[48];
        std::snprintf(t, sizeof t, "%s %02d:%02d:%02d", p.DateMagneto.c_str(), p.Heure, p.Minute, p.Seconde);
        return t;
    }
    // Calls the handler directly, without a mouse event, so it also runs on a disabled button; the
    // last click of the bookmark clearing test relies on this.
    void Clic(TQJBouton* b) { b->OnClick(nullptr); }

    FakeClock horloge;
    ScriptedMessages boites;
    // Not owned: it points to the fixture's window and is invalid once fenetre is reset.
    TLecteurPrincipale* f = nullptr;
};

TEST_F(OutilsLecture, AddEnablesTheButtonsAndAJumpGoesToTheBookmark)
{
    EXPECT_FALSE(f->BoutonSignetSuivant->isEnabled());
    EXPECT_FALSE(f->BoutonSignetMoins->isEnabled());
    Position("12-05-2018", 10, 31, 4);
    Clic(f->BoutonSignetPlus);
    Position("13-05-2018", 8, 0, 0);
    Clic(f->BoutonSignetPlus);
    EXPECT_TRUE(f->BoutonSignetSuivant->isEnabled());
    EXPECT_TRUE(f->BoutonSignetMoins->isEnabled());
    EXPECT_EQ(f->BoutonSignetSuivant->toolTip().toStdString(), "Atteindre le signet suivant : 12/05/2018 10:31:04");

    // Later than both bookmarks, yet the jump must still reach the one the tooltip announced.
    Position("01-01-2020", 0, 0, 0);
    Clic(f->BoutonSignetSuivant);
    EXPECT_EQ(Moment(), "12-05-2018 10:31:04");
    const auto date = f->Commandes->DateMagneto();
    EXPECT_EQ(static_cast<unsigned>(date.day()), 12u);
    EXPECT_EQ(f->BoutonSignetSuivant->toolTip().toStdString(), "Atteindre le signet suivant : 13/05/2018 08:00:00");
    Clic(f->BoutonSignetSuivant);
    EXPECT_EQ(Moment(), "13-05-2018 08:00:00");
}

TEST_F(OutilsLecture, AFullTableShowsText192AndAClearAsksFirst)
{
    Position("12-05-2018", 10, 31, 4);
    // The position doesn't change between clicks: identical bookmarks are accepted and each takes
    // an entry, until the table holds MaxSignets.
    for (int i = 0; i < MaxSignets; ++i)
        Clic(f->BoutonSignetPlus);
    EXPECT_TRUE(boites.shown.empty());
    Clic(f->BoutonSignetPlus);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].numeroMessage, 192);
    EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
    EXPECT_EQ(SignetsLecteur().NbSignets, MaxSignets);

    boites.answers = {zr8::ReponseNon};
    Clic(f->BoutonSignetMoins);
    EXPECT_EQ(SignetsLecteur().NbSignets, MaxSignets);
    EXPECT_EQ(boites.shown.back().numeroMessage, 193);
    boites.answers = {zr8::ReponseOui};
    Clic(f->BoutonSignetMoins);
    EXPECT_EQ(SignetsLecteur().NbSignets, 0);
    EXPECT_FALSE(f->BoutonSignetSuivant->isEnabled());
    EXPECT_FALSE(f->BoutonSignetMoins->isEnabled());
    // Boxes already shown stay in the list, so the check compares counts instead of expecting an
    // empty list.
    const std::size_t boitesAvant = boites.shown.size();
    Clic(f->BoutonSignetMoins); // nothing to clear: no question
    EXPECT_EQ(boites.shown.size(), boitesAvant);
}

TEST_F(OutilsLecture, BookmarksSurviveARestartThroughTheDataFolder)
{
    Position("12-05-2018", 10, 31, 4);
    Clic(f->BoutonSignetPlus);
    SauveSignets();
    // Emptying the table in memory stands for the restart: the bookmark counted next can only come
    // from what SauveSignets wrote.
    SignetsLecteur() = Signets{};
    EXPECT_EQ(ChargeSignets(), 1);
    EXPECT_EQ(TexteSignetSuivant(), "Atteindre le signet suivant : 12/05/2018 10:31:04");
    EXPECT_TRUE(std::filesystem::exists(racine / "DONNEES" / "signets.bin"));
}

TEST_F(OutilsLecture, ComparisonIsOpenExactlyWhileTheDialogShows)
{
    EXPECT_EQ(ComparaisonOuverte, 0);
    // -1 is neither state of the flag, so a callback that never ran would fail the check.
    int vu = -1;
    BoutonComparerClick(*f, [&vu](TDComparer&) { vu = ComparaisonOuverte; });
    EXPECT_EQ(vu, 1);
    EXPECT_EQ(ComparaisonOuverte, 0);
    // The option is a callable, checked before it is called. It must read the flag at each call,
    // hence the change to 1 after the window was bound.
    ASSERT_TRUE(f->Horloge->Options.ComparaisonOuverte);
    ComparaisonOuverte = 1;
    EXPECT_TRUE(f->Horloge->Options.ComparaisonOuverte());
    ComparaisonOuverte = 0;
}

// The comparison's first player went to another day's 23:59: once closed, the date picker shows
// that day, the hour bar its hour, and the next minute rolls over from that day.
TEST_F(OutilsLecture, ClosingTheComparisonPutsThePickerAndTheHourBarOnItsMoment)
{
    using namespace std::chrono;
    // Starts from another day and hour, so the values expected after closing can only come from
    // the comparison.
    ControleMagneto& controle = f->Commandes->Controle();
    controle.FixeJour(2026y / December / 16);
    controle.ChoisitHeure(5, true, true);
    BoutonComparerClick(*f, [](TDComparer&) {
        ModifieJoueurComparaison(0, [](JoueurComparaison& j) {
            j.DateTexte = "20-03-2025";
            j.Heure = 23;
            j.Minute = 59;
            j.Seconde = 10;
        });
    });
    EXPECT_EQ(f->Commandes->Date->date(), QDate(2025, 3, 20));
    EXPECT_EQ(Moment(), "20-03-2025 23:59:10");
    EXPECT_EQ(controle.Etat().HeureChoisie, 23);
    // The step lands on the start of the next minute: 23:59:10 becomes 00:00:00, and the picker
    // takes the new day as well.
    controle.AvanceMinuteLecture();
    EXPECT_EQ(Moment(), "21-03-2025 00:00:00");
    EXPECT_EQ(f->Commandes->Date->date(), QDate(2025, 3, 21));
}

class AccesMagneto : public OutilsLecture {
protected:
    AccesMagneto() { Cameras(); }
    // The switch to playback rebuilds the camera table: each access starts from these two.
    void Cameras()
    {
        Lecteur().ModeLive = 1;
        NombreCameras = 2;
        for (int k = 0; k < 2; ++k) {
            FicheCamera& c = TableCameras[static_cast<std::size_t>(k)];
            c = FicheCamera{};
            std::snprintf(c.NomCamera, sizeof c.NomCamera, "CAM%d", k + 1);
            // Keys are 40 for CAM1 and 41 for CAM2; the tests put one of them, or an unknown key,
            // in pane 3, the pane selected below.
            c.CleCamera = 40 + k;
        }
        FixeVoieSelectionnee(3);
    }
    void Acces(int jour, int heure, int minute)
    {
        // Both time sources get the same moment. The captures are by value because this function
        // stays in Modes() after Acces returns.
        Modes().Maintenant = [=] { return Secondes(jour, heure, minute); };
        AccesMagnetoVoie(*f, [=] { return HeureLocale{2026, 3, jour, heure, minute}; });
    }
};

TEST_F(AccesMagneto, PlaysThePanesCameraFromOneMinuteAgo)
{
    struct Cas {
        int jour, heure, minute;
        const char* attendu;
    };
    // One minute back crosses an hour (14:00 to 13:59), stays within it (14:37 to 14:36), or
    // crosses a month: 2026 is not a leap year, so 1 March 00:00 gives 28 February 23:59.
    for (const Cas c : {Cas{5, 14, 0, "05-03-2026 13:59:00"}, Cas{5, 14, 37, "05-03-2026 14:36:00"},
                        Cas{1, 0, 0, "28-02-2026 23:59:00"}}) {
        Cameras();
        TableVoies[3].CleCamera = 41;
        Acces(c.jour, c.heure, c.minute);
        EXPECT_EQ(Moment(), c.attendu) << c.heure << ":" << c.minute;
        EXPECT_EQ(Lecteur().ModeLive, 0);
        // Asked for from pane 3, the camera with key 41 plays in pane 0.
        EXPECT_STREQ(TableVoies[0].NomCamera, "CAM2");
    }
}

// An earlier playback left the date picker on another day; "Accès magnéto" plays today and puts
// the picker there too, so that the 23:59 roll-over and the keypad's previous hour across
// midnight step from the played day.
TEST_F(AccesMagneto, TheRollOverAndTheKeypadDayStepGoOnFromThePlayedDay)
{
    struct Cas {
        int heure, minute;
        std::function<void()> pas; // the step from the played minute
        const char* attendu;
        unsigned jourChoisi;
    };
    ControleMagneto& controle = f->Commandes->Controle();
    // Access at 23:59 plays 23:58, so two advances are needed to pass midnight into the 6th.
    // Access at 0:30 plays 0:29, and the previous hour is 23:00 on the 4th.
    const Cas cas[] = {
        {23, 59, [&] { controle.AvanceMinuteLecture(), controle.AvanceMinuteLecture(); }, "06-03-2026 00:00:00", 6},
        {0, 30, [&] { f->Clavier->Execute(1, 0); }, "04-03-2026 23:00:00", 4}};
    for (const Cas& c : cas) {
        Lecteur().ModeLive = 0;
        f->Commandes->Date->setDate(QDate(2026, 2, 20)); // the user's day of an earlier playback
        Cameras();
        TableVoies[3].CleCamera = 41;
        Acces(5, c.heure, c.minute);
        EXPECT_EQ(static_cast<unsigned>(f->Commandes->DateMagneto().day()), 5u) << "the picker on the played day";
        c.pas();
        EXPECT_EQ(Moment(), c.attendu);
        EXPECT_EQ(static_cast<unsigned>(f->Commandes->DateMagneto().day()), c.jourChoisi);
        // A step from the picker's old day, 20 February, would leave the month at 2.
        EXPECT_EQ(static_cast<unsigned>(f->Commandes->DateMagneto().month()), 3u);
    }
}

TEST_F(AccesMagneto, ACameraNotInTheTableStaysLive)
{
    // The table holds only keys 40 and 41, so the access must change neither the mode nor the
    // position.
    TableVoies[3].CleCamera = 99;
    Position("01-01-2020", 1, 2, 3);
    Acces(5, 14, 0);
    EXPECT_EQ(Lecteur().ModeLive, 1);
    EXPECT_EQ(Moment(), "01-01-2020 01:02:03");
}

} // namespace

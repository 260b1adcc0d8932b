// The playback calendar over a fixture month answered in place (local mode) and by the recorder
// stand-in on loopback: the day marks of both months, the hour rows, the choices each page hands
// the main window and what it keeps, then the main window's mosaic and panes from a choice.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QTableWidget>
#include <cstring>
#include <memory>
#include <new>

#include "controls/qj_calendar.h"
#include "controls/qjv_bouton.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/fake_clock.h"
#include "support/souris.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/lecture/calendrier_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "tests/support/recherche/parametres_fixture.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// Fixed "today" for the calendars: the mono page then opens on March 2026 beside February 2026
// whatever day the tests run, and tests reuse it as the expected default date.
QDate Aujourdhui()
{
    return {2026, 3, 20};
}

// CAM1: an alarm on 3 March at 10:05, recordings on 10 March at 12:00 and on 27 February at 08:00.
// CAM2: recordings on 5 March at 14:30.
class Calendrier : public FenetreLecteurTest {
protected:
    Calendrier()
    {
        // The day source is static to the calendar class, so it is set before a dialog is built
        // and taken back in the destructor.
        TQJCalendar::SetSourceDuJour(Aujourdhui);
        minute("cam1", "03-03-2026", 10, 5, ".264");
        // The same minute as the recording above, with a .mvt beside its .264: this pair makes 3
        // March an alarm day, while the days with a .264 alone are plain recording days.
        minute("cam1", "03-03-2026", 10, 5, ".mvt");
        minute("cam1", "10-03-2026", 12, 0, ".264");
        minute("cam1", "27-02-2026", 8, 0, ".264");
        minute("cam2", "05-03-2026", 14, 30, ".264");
        ParametresServeur p;
        p.disques = racine / "drives";
        serveur = std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{Servie("CAM1"), Servie("CAM2")},
                                                        journal, zr8::clock());
        // EXPECT and not ASSERT, because a constructor cannot use the return that ASSERT makes.
        EXPECT_TRUE(serveur->Demarre());
        Lecteur().AdresseServeur = "127.0.0.1";
        // Written after the start because the site record needs the server's port. The third
        // camera, ETEINTE, is marked inactive and the server does not serve it.
        recherche_test::Site(racine / "DONNEES", {{1, "CAM1"}, {2, "CAM2"}, {3, "ETEINTE", false}},
                             recherche_test::RecordEnregistreur({1, 2, 3}, 3, serveur->Port()));
        // The choice is global and outlives a dialog, so each test starts and ends with an empty
        // one.
        ChoixCalendrierLecteur() = ChoixCalendrier{};
    }
    ~Calendrier() override
    {
        serveur->Arrete();
        TQJCalendar::SetSourceDuJour(nullptr);
        ChoixCalendrierLecteur() = ChoixCalendrier{};
    }
    // The storage path is a Windows one, such as C:\Rec\CAM1\, and its files lie under
    // drives/c/rec/cam1: ZR8_DRIVES gives the root, and drive and folders are in lower case there.
    static CameraServie Servie(const std::string& nom)
    {
        CameraServie c;
        c.libelle = nom;
        c.stockage = "C:\\Rec\\" + nom + "\\";
        return c;
    }
    // Creates one recorded minute as a one-byte file. For example cam1, 03-03-2026, 10, 5 and .264
    // give drives/c/rec/cam1/03-03-2026/10/03-03-2026-10-05.264; the hour is both a folder and
    // part of the name.
    void minute(const std::string& camera, const std::string& date, int h, int m, const std::string& extension)
    {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/%s-%02d-%02d%s", h, date.c_str(), h, m, extension.c_str());
        const fs::path f = racine / "drives" / "c/rec" / camera / date / nom;
        fs::create_directories(f.parent_path());
        writeFile(f, "v");
    }
    // Lists the marked days. The array is indexed by day number, so entry 0 is not read, and the
    // loop ends at the month's own length (28 for February 2026).
    static std::vector<int> Marques(const TQJCalendar& c, const std::array<int32_t, 32>& marques)
    {
        std::vector<int> jours;
        for (int j = 1; j <= c.DaysThisMonth(); ++j)
            if (marques[static_cast<std::size_t>(j)])
                jours.push_back(j);
        return jours;
    }
    // Lists the hours whose cell has the given background. Column 0 holds the row's label, so hour
    // h is in column h + 1; a cell without an item counts as not coloured.
    static std::vector<int> Rouges(const QTableWidget& g, int ligne, QColor couleur)
    {
        std::vector<int> heures;
        for (int h = 0; h < 24; ++h)
            if (g.item(ligne, h + 1) && g.item(ligne, h + 1)->background().color() == couleur)
                heures.push_back(h);
        return heures;
    }

    // Set when the members are built, thus before the constructor body starts the server, and
    // given back after the server and the journal are destroyed.
    ScopedEnv disques_{"ZR8_DRIVES", (racine / "drives").string()};
    JournalEnregistreur journal{racine / "journal.log"};
    // Declared after the journal it writes to, so it is destroyed first.
    std::unique_ptr<ServeurEnregistreur> serveur;
};

TEST_F(Calendrier, MonoPageMarksRecordingDaysBlueAndAlarmDaysRedInPlaceAndFromTheRecorder)
{
    // The remote pass comes first; the local pass must then give the same marks and hours.
    for (bool local : {false, true}) {
        Visu().Mots.EnregistreurLocal = local ? 1 : 0;
        TCalendrierMagneto d;
        ASSERT_EQ(d.ListeCamera->count(), 2) << "the inactive camera is left out";
        EXPECT_EQ(d.LibCal1->text().toStdString(), "Mars 2026");
        EXPECT_EQ(d.LibCal2->text().toStdString(), "F\u00e9vrier 2026");
        EXPECT_EQ(Marques(*d.Cal1, d.Cal1->MarquesJours), (std::vector<int>{10})) << local;
        // Day 3 also has a .264 but is in this array only: an alarm takes the day out of the plain
        // recording marks.
        EXPECT_EQ(Marques(*d.Cal1, d.Cal1->MarquesNuits), (std::vector<int>{3})) << local;
        EXPECT_EQ(Marques(*d.Cal2, d.Cal2->MarquesJours), (std::vector<int>{27})) << local;
        EXPECT_EQ(d.GrilleMono->item(1, 0)->text().toStdString(), "CAM1");

        d.Cal1->SetDay(3);
        EXPECT_EQ(d.GrilleMono->item(0, 0)->text().toStdString(), "03/03/2026");
        EXPECT_EQ(Rouges(*d.GrilleMono, 1, Qt::red), (std::vector<int>{10})) << local;

        // CAM2 has no alarm, so the change of camera must replace the marks and also clear the red
        // hour left by CAM1.
        d.ListeCamera->setCurrentIndex(1);
        EXPECT_EQ(Marques(*d.Cal1, d.Cal1->MarquesJours), (std::vector<int>{5})) << local;
        EXPECT_TRUE(Marques(*d.Cal1, d.Cal1->MarquesNuits).empty());
        EXPECT_TRUE(Rouges(*d.GrilleMono, 1, Qt::red).empty());
        const bool demande = readFile(racine / "journal.log").find("AL_HEURE") != std::string::npos;
        EXPECT_EQ(demande, true) << "the recorder answered the remote pass";
    }
}

TEST_F(Calendrier, MonoOkBeforeAnyClickTakesTheDayCal1ShowsThenTheLastClickedDay)
{
    {
        TCalendrierMagneto d;
        d.QJBouton1Click();
        EXPECT_EQ(ChoixCalendrierLecteur().CamerasChoisies, (std::vector<std::string>{"CAM1"}));
        EXPECT_EQ(ChoixCalendrierLecteur().DateChoisieCalendrier, Aujourdhui());
        // The click is on the second calendar, and the dialog is then cancelled: no camera is
        // chosen, yet the day is remembered for the next dialog.
        d.Cal2->SetDay(27);
        d.QJBouton2->OnClick(nullptr);
        EXPECT_EQ(ChoixCalendrierLecteur().NbCamerasChoisies(), 0);
    }
    TCalendrierMagneto d;
    d.QJBouton1Click();
    EXPECT_EQ(ChoixCalendrierLecteur().DateChoisieCalendrier, QDate(2026, 2, 27));
}

TEST_F(Calendrier, MultiPageColoursEachCameraChoosesTheCheckedAndReopensOnItsDate)
{
    {
        TCalendrierMagneto d;
        d.Onglet->setCurrentWidget(d.PageMulti);
        ASSERT_EQ(d.Grille->rowCount(), 2);
        EXPECT_EQ(d.DateChoisie->selectedDate(), Aujourdhui());
        d.DateChoisie->setSelectedDate({2026, 3, 3});
        // Called by hand because setSelectedDate does not emit the calendar's clicked signal.
        d.DateChoisieClick();
        EXPECT_EQ(Rouges(*d.Grille, 0, Qt::red), (std::vector<int>{10}));
        EXPECT_TRUE(Rouges(*d.Grille, 1, Qt::blue).empty());
        d.BoutonOK->OnClick(nullptr);
        EXPECT_EQ(ChoixCalendrierLecteur().NbCamerasChoisies(), 0) << "nothing checked: as Cancel";
    }
    // A new dialog must open on 3 March although the previous one ended without a choice.
    TCalendrierMagneto d;
    d.Onglet->setCurrentWidget(d.PageMulti);
    EXPECT_EQ(d.DateChoisie->selectedDate(), QDate(2026, 3, 3));
    d.BoutonTout->OnClick(nullptr);
    d.BoutonOK->OnClick(nullptr);
    EXPECT_EQ(ChoixCalendrierLecteur().CamerasChoisies, (std::vector<std::string>{"CAM1", "CAM2"}));
    EXPECT_EQ(ChoixCalendrierLecteur().DateChoisieCalendrier, QDate(2026, 3, 3));
}

// Adds the main window to the recorder fixture, with 24 cameras C0 to C23 each on its own site, to
// follow a calendar choice into the pane table.
class CalendrierFenetre : public Calendrier {
protected:
    CalendrierFenetre()
    {
        // Installed before the window is built, since the window's threads use the clock.
        zr8::setClock(&horloge);
        for (FicheVoie& v : TableVoies) {
            // Rebuilt in place, so that each pane entry has its initial values again whatever an
            // earlier test left.
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        Live().MemoireMosaique.fill(-1);
        Lecteur().ModeLive = 0;
        NombreCameras = 24;
        for (int k = 0; k < 24; ++k) {
            FicheCamera& c = TableCameras[static_cast<std::size_t>(k)];
            c = FicheCamera{};
            std::snprintf(c.NomCamera, sizeof c.NomCamera, "C%d", k);
            std::snprintf(c.NomSite, sizeof c.NomSite, "SITE%d", k);
        }
        // Entries 3 and 5 now share the name C3 with sites SITE3 and SITE5, and no camera is
        // called C5.
        std::strcpy(TableCameras[5].NomCamera, "C3"); // a second site's camera of that name
        f = &Fenetre();
        f->resize(780, 760);
        EXPECT_TRUE(montre(*f->ZoneVoies));
    }
    ~CalendrierFenetre() override
    {
        NombreCameras = 0;
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }
    // Runs the calendar button with a callback in the place of the user: it writes the choice
    // straight into the global that the button's code reads afterwards.
    void Choisit(std::vector<std::string> noms)
    {
        BoutonCalendrierClick(*f, [&noms](TCalendrierMagneto&) {
            ChoixCalendrierLecteur().CamerasChoisies = noms;
            ChoixCalendrierLecteur().DateChoisieCalendrier = QDate(2026, 3, 10);
        });
    }

    FakeClock horloge;
    TLecteurPrincipale* f = nullptr;
};

TEST_F(CalendrierFenetre, TheFirstEntryOfANameIsPlacedAndTheOtherPanesEmptied)
{
    // A name left from before, to prove that the pane is emptied and not just skipped.
    std::strcpy(TableVoies[1].NomCamera, "ANCIENNE");
    Choisit({"C3", "INCONNUE"});
    EXPECT_EQ(NombreVoiesMosaique.load(), 2);
    // Entry 3 is met before entry 5, so SITE3 wins over SITE5.
    EXPECT_STREQ(TableVoies[0].NomSite, "SITE3");
    EXPECT_STREQ(TableVoies[1].NomCamera, "") << "a name not found takes no pane";
    EXPECT_EQ(TableVoies[1].CleCamera, -1);
    EXPECT_EQ(PositionMagneto().DateMagneto, "10-03-2026");
}

TEST_F(CalendrierFenetre, TwentyCheckedFillTheSixteenPanes)
{
    std::vector<std::string> noms;
    // C23 stands in for C5, a name the fixture has overwritten; twenty distinct names remain.
    for (int k = 0; k < 20; ++k)
        noms.push_back("C" + std::to_string(k == 5 ? 23 : k));
    Choisit(noms);
    EXPECT_EQ(NombreVoiesMosaique.load(), 16);
    for (int voie = 0; voie < 16; ++voie)
        EXPECT_STREQ(TableVoies[static_cast<std::size_t>(voie)].NomCamera, noms[static_cast<std::size_t>(voie)].c_str());
    // The first entry after the sixteen panes: the last four names are dropped, not written
    // further on.
    EXPECT_STREQ(TableVoies[16].NomCamera, "");
}

TEST_F(CalendrierFenetre, NothingChosenChangesNothing)
{
    std::strcpy(TableVoies[0].NomCamera, "GARDEE");
    // Cancelling leaves no chosen camera, and the button must then leave the panes as they are.
    BoutonCalendrierClick(*f, [](TCalendrierMagneto& d) { d.Annule(); });
    EXPECT_STREQ(TableVoies[0].NomCamera, "GARDEE");
}

} // namespace

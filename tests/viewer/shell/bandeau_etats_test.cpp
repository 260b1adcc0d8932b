// The state band under the panes in the main window on Qt's offscreen platform: the recording
// and displayed rates, the tab colours, the band height, the zone counts; the watchdog heard on
// the bus and the configuration notice.
#include <gtest/gtest.h>

#include <QTest>

#include "fenetre_etats_test.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/etats/bandeau_etats.h"
#include "viewer/shell/etats/listes_etats.h"

namespace {

// Returns the row texts in order; an empty separator row comes back as an empty string, so its
// place in the list is checked too.
std::vector<std::string> Lignes(const QListWidget* liste)
{
    std::vector<std::string> lignes;
    for (int i = 0; i < liste->count(); ++i)
        lignes.push_back(liste->item(i)->text().toStdString());
    return lignes;
}

void Camera(int index, const char* nom, int32_t debit)
{
    // The whole record is reset first, so nothing an earlier test wrote stays behind. The snprintf
    // below cuts a long name to the array and still ends it with a zero.
    TableCameras[index] = FicheCamera{};
    std::snprintf(TableCameras[index].NomCamera, sizeof TableCameras[index].NomCamera, "%s", nom);
    TableCameras[index].DebitEnregistrement = debit;
}

// Fills one pane's record in place and leaves MarqueZone as it was. The rate starts at -1, a value
// no count gives, so a test can tell a pane that the refresh computed from one it did not touch.
void Voie(int voie, const char* nom, int32_t images, int64_t debut)
{
    FicheVoie& v = TableVoies[voie];
    std::snprintf(v.NomCamera, sizeof v.NomCamera, "%s", nom);
    v.CompteurImages = images;
    v.DebutComptage = debut;
    v.ImagesParSeconde = -1;
}

class BandeauTest : public FenetreEtats {
protected:
    BandeauTest()
    {
        // Four distinct values, so that a tab's pair of colours tells its state: 01 and 02 for a
        // normal tab, 03 and 04 for the selected one. They are set before the window is created.
        LookVisu().CouleurBoutonDe = 0x010101;
        LookVisu().CouleurBoutonA = 0x020202;
        LookVisu().CouleurSurvolDe = 0x030303;
        LookVisu().CouleurSurvolA = 0x040404;
        OptionsLecteur options;
        options.Bus = bus.get();
        // The two callbacks only count their calls. They capture the fixture, whose counters are
        // already at zero when this body runs.
        options.Bandeau.TimerResize = [this] { ++redimensions; };
        options.Bandeau.RafraichitListeAlarmes = [this] { ++listesAlarmes; };
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        // Borrowed from the window: the pointer is good only as long as fenetre holds it.
        etats = fenetre->Etats;
    }
    ~BandeauTest() override
    {
        // The tables are global and outlive the fixture, so the counts and the pane records go
        // back to zero for the next test. The camera records can stay: with a count of 0 none is
        // in use, and Camera resets a record before filling it.
        NombreCameras = 0;
        NombreVoiesMosaique = 0;
        for (FicheVoie& v : TableVoies) {
            v.NomCamera[0] = '\0';
            v.MarqueZone = v.CompteurImages = v.DebutComptage = v.ImagesParSeconde = 0;
        }
    }
    // Both ends of the gradient must match, so a tab left half changed is neither selected nor
    // normal.
    bool Selectionne(const TQJBouton* b) const { return b->ColorFrom() == 0x030303 && b->ColorTo() == 0x040404; }
    bool Normal(const TQJBouton* b) const { return b->ColorFrom() == 0x010101 && b->ColorTo() == 0x020202; }

    BandeauEtats* etats = nullptr;
    int redimensions = 0, listesAlarmes = 0;
};

TEST_F(BandeauTest, RecordingRatesTheirTabAndBackToTheAlarms)
{
    Visu().Mots.EnregistreurLocal = 1;
    TLecteurPrincipale& f = *fenetre;
    // Hidden beforehand, so that the visible list checked after the click is the work of the
    // click.
    f.ListeEtats->hide();
    etats->BoutonEtatCamClick();
    EXPECT_EQ(Lignes(f.ListeEtats), (std::vector<std::string>{"", "TOTAL : 0 fps"})) << "no camera reports a rate";
    EXPECT_FALSE(f.ListeEtats->isHidden());
    EXPECT_TRUE(f.ListeAlarmes->isHidden());
    EXPECT_TRUE(ListesEtats().ListeEtatsVisible);
    // ListeEtats serves both kinds of rate; this flag tells them apart, false for the recording
    // rates and true for the displayed ones.
    EXPECT_FALSE(ListesEtats().ModeEtatsAffichage);
    EXPECT_TRUE(Selectionne(f.BoutonEtatCam));
    for (const TQJBouton* b : {f.BoutonAlarme, f.BoutonHistorique, f.BoutonAffichage})
        EXPECT_TRUE(Normal(b)) << b->objectName().toStdString();

    Camera(0, "ENTREE-NORD-PARKING-B", 12); // 21 characters: the name is cut at 20
    // A rate of 0 gives no row, so CAM2 is missing from the list below and the total is 12 + 5 =
    // 17.
    Camera(1, "CAM2", 0);
    Camera(2, "CAM3", 5);
    NombreCameras = 3;
    // Row 1 is the total at this point, since the list holds just the empty line and the total.
    // After the rebuild row 1 is CAM3: what is kept is the row number, not the text.
    f.ListeEtats->setCurrentRow(1);
    etats->RafraichitListeEtats();
    EXPECT_EQ(Lignes(f.ListeEtats),
              (std::vector<std::string>{"ENTREE-NORD-PARKING- : rec 12 fps", "CAM3 : rec 5 fps", "", "TOTAL : 17 fps"}));
    EXPECT_EQ(f.ListeEtats->currentRow(), 1) << "the selected line stays";

    // Enlarged by hand so that the return to the normal height can be seen. setFixedHeight sets
    // the maximum height too, which is why maximumHeight reads the result back.
    f.GroupeAlarmes->setFixedHeight(HauteurBandeauAgrandie);
    etats->BoutonAlarmeClick();
    EXPECT_EQ(f.GroupeAlarmes->maximumHeight(), HauteurBandeauNormale);
    EXPECT_EQ(redimensions, 1);
    EXPECT_EQ(listesAlarmes, 1);
    EXPECT_TRUE(f.ListeEtats->isHidden());
    EXPECT_FALSE(f.ListeAlarmes->isHidden());
    EXPECT_FALSE(ListesEtats().ListeEtatsVisible);
    EXPECT_TRUE(Selectionne(f.BoutonAlarme));
    EXPECT_TRUE(Normal(f.BoutonEtatCam));
    const int avant = f.ListeEtats->count();
    // With 30 fps CAM2 would earn a row, so a rebuild would take the list from 4 rows to 5; an
    // unchanged count proves that none took place.
    Camera(1, "CAM2", 30);
    etats->RafraichitListeEtats();
    EXPECT_EQ(f.ListeEtats->count(), avant) << "a hidden list is not rebuilt";
}

// A 16-pane layout in the window at the screen's size, the band at its normal height: the rows
// of the 16 panes, the empty line and the total all show at once, one unit for all.
TEST_F(BandeauTest, TheRatesOfSixteenPanesAndTheirTotalShowAtOnceInTheNormalBand)
{
    // One reading of the clock serves all the panes. 250 pictures in 10 s make about 25 fps, but
    // the time spent showing the window adds to the interval, so this test checks the unit and not
    // the number.
    const int64_t maintenant = HorlogeComptageMs();
    for (int voie = 0; voie < 16; ++voie)
        Voie(voie, ("CAM" + std::to_string(voie + 1)).c_str(), 250, maintenant - 10000);
    NombreVoiesMosaique = 16;
    fenetre->resize(1280, 800);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    // The mode is set by hand here, without a click on the tab, before the list is shown and
    // filled.
    ListesEtats().ModeEtatsAffichage = true;
    etats->AfficheListeEtatsAffichage();
    etats->RafraichitListeEtats();
    // Delivers the pending layout and resize events, so that the rectangles read below are the
    // final ones.
    QApplication::processEvents();
    QListWidget* liste = fenetre->ListeEtats;
    // 16 panes, the empty line and the total make 18. The assertion stops the test here because a
    // shorter list could fit for the wrong reason.
    ASSERT_EQ(liste->count(), 18);
    // Guards the meaning of the loop below: the rows must fit because they are small enough, not
    // because the band has grown.
    ASSERT_LE(fenetre->GroupeAlarmes->height(), HauteurBandeauNormale);
    const QRect vue = liste->viewport()->rect();
    for (int i = 0; i < liste->count(); ++i) {
        const QString texte = liste->item(i)->text();
        // The whole rectangle must lie in the viewport, so a row that is cut at the edge or needs
        // scrolling fails.
        EXPECT_TRUE(vue.contains(liste->visualItemRect(liste->item(i)))) << texte.toStdString();
        EXPECT_TRUE(texte.isEmpty() || texte.endsWith(" fps")) << texte.toStdString();
    }
}

TEST_F(BandeauTest, DisplayedRatesOfThePanesOfTheLayout)
{
    const int64_t maintenant = HorlogeComptageMs();
    Voie(0, "CAM1", 250, maintenant - 10000);
    Voie(1, "", 400, maintenant - 10000);   // no camera
    Voie(2, "CAM3", 90, maintenant);        // counting starts now
    // 100 pictures in 4 s make 25 fps. Rounding to the nearest unit absorbs the few milliseconds
    // that pass before the refresh: the result stays 25 up to 4081 ms.
    Voie(3, "CAM4", 100, maintenant - 4000);
    Voie(4, "CAM5", 100, maintenant - 1000); // outside the layout
    NombreVoiesMosaique = 4;
    ListesEtats().ModeEtatsAffichage = true;
    etats->AfficheListeEtatsAffichage();
    etats->RafraichitListeEtats();
    EXPECT_EQ(Lignes(fenetre->ListeEtats),
              (std::vector<std::string>{"CAM1 : 25 fps", "CAM4 : 25 fps", "", "TOTAL : 50 fps"}));
    EXPECT_EQ(TableVoies[0].ImagesParSeconde, 25);
    // Still the -1 written by Voie: pane 4 is past the 4 panes of the layout, so the refresh did
    // not compute its rate.
    EXPECT_EQ(TableVoies[4].ImagesParSeconde, -1);
    EXPECT_TRUE(Selectionne(fenetre->BoutonAffichage));
    EXPECT_TRUE(Normal(fenetre->BoutonAlarme));

    // The first argument is a number of panes, so panes 0 to 3 restart from the given time and
    // pane 4 keeps its 100 pictures.
    RedemarreComptages(4, maintenant);
    EXPECT_EQ(TableVoies[0].CompteurImages, 0);
    EXPECT_EQ(TableVoies[0].DebutComptage, maintenant);
    EXPECT_EQ(TableVoies[4].CompteurImages, 100);
}

// A viewer up for more than 49.7 days: the milliseconds of the counting start and of the list
// pass 2^32 without any pane leaving the list or showing a wrong rate.
TEST_F(BandeauTest, RatesAcrossTheThirtyTwoBitWrapOfTheMilliseconds)
{
    constexpr int64_t Tour = int64_t{1} << 32;
    struct Cas {
        int64_t debut, maintenant;
        const char* ligne;
    };
    // Each case spans exactly 10000 ms, so 250 pictures give 25 fps wherever the interval lies. In
    // the first one the low 32 bits of the end (8000) are smaller than those of the start, which
    // would break a subtraction on truncated values.
    const Cas cas[] = {{Tour - 2000, Tour + 8000, "CAM1 : 25 fps"},
                       {Tour - 10000, Tour, "CAM1 : 25 fps"},
                       {Tour + 1000, Tour + 11000, "CAM1 : 25 fps"},
                       {2 * Tour - 5000, 2 * Tour + 5000, "CAM1 : 25 fps"},
                       {Tour - 1, Tour + 9999, "CAM1 : 25 fps"}};
    for (const Cas& c : cas) {
        Voie(0, "CAM1", 250, c.debut);
        // The time is passed in rather than read from the clock, so the interval is exact and no
        // test has to wait 49 days.
        EXPECT_EQ(LignesEtatsAffichage(1, c.maintenant), (std::vector<std::string>{c.ligne, "", "TOTAL : 25 fps"}))
            << c.debut;
    }
    RedemarreComptages(1, Tour + 500);
    EXPECT_EQ(TableVoies[0].DebutComptage, Tour + 500);
    EXPECT_EQ(LignesEtatsAffichage(1, Tour + 500), (std::vector<std::string>{"", "TOTAL : 0 fps"}))
        << "a count that starts now is not listed yet";
}

TEST(DebitAffiche, RoundedToTheNearestUnit)
{
    struct Cas {
        uint32_t images;
        int64_t debut, maintenant;
        uint32_t attendu;
    };
    // No picture is 0 however short the interval (a pane made idle restarts its count often).
    const Cas cas[] = {{250, 1000, 11000, 25}, {3, 0, 2000, 2}, {5, 0, 2000, 3}, {7, 0, 2000, 4}, {2, 0, 1999, 1},
                       {100, 0xFFFFF000, 0x100000FA0, 12}, {10, 5, 5, 0}, {10, 6, 5, 0}, {0, 0, 1, 0}, {0, 0, 170, 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(DebitAffiche(c.images, c.debut, c.maintenant), c.attendu) << c.images << " " << c.debut;
}

TEST_F(BandeauTest, DoubleClickOnEnregOnlyInLiveWithTheButtonsShown)
{
    TLecteurPrincipale& f = *fenetre;
    Lecteur().ModeLive = 0;
    etats->BoutonEtatCamDblClick();
    EXPECT_EQ(f.GroupeAlarmes->maximumHeight(), HauteurBandeauNormale) << "playback: nothing";
    EXPECT_EQ(redimensions, 0);
    Lecteur().ModeLive = 1;
    etats->BoutonEtatCamDblClick();
    EXPECT_EQ(f.GroupeAlarmes->maximumHeight(), HauteurBandeauAgrandie);
    // A height that is neither of the two constants: the double click enlarges only from the
    // normal height and otherwise returns to it.
    f.GroupeAlarmes->setFixedHeight(120);
    etats->BoutonEtatCamDblClick();
    EXPECT_EQ(f.GroupeAlarmes->maximumHeight(), HauteurBandeauNormale) << "any other height becomes 68";
    EXPECT_EQ(redimensions, 2);
    // The band is at its normal height, so a double click that was obeyed would enlarge it;
    // staying normal shows that it was ignored.
    f.GroupeBoutons->hide();
    etats->BoutonEtatCamDblClick();
    EXPECT_EQ(f.GroupeAlarmes->maximumHeight(), HauteurBandeauNormale);
}

TEST_F(BandeauTest, DoubleClickOnTheAlarmListClearsTheZoneCountsOfTheLayout)
{
    for (int voie : {0, 1, 2})
        TableVoies[voie].MarqueZone = 5;
    // Pane 2 is marked but lies outside a layout of 2 panes, so it must keep its 5.
    NombreVoiesMosaique = 2;
    etats->ListeAlarmesDblClick();
    EXPECT_EQ(TableVoies[0].MarqueZone, 0);
    EXPECT_EQ(TableVoies[1].MarqueZone, 0);
    EXPECT_EQ(TableVoies[2].MarqueZone, 5);
    EXPECT_EQ(listesAlarmes, 1);
}

TEST_F(BandeauTest, TheWatchdogIsHeardEverySecondAndTheReloadNoticeShowsOnce)
{
    EXPECT_EQ(fenetre->TimerWATCHDOG->interval(), 1000);
    fenetre->TimerWATCHDOG->setInterval(1); // three ticks without waiting three seconds
    fenetre->TimerWATCHDOG->start();
    // Declared outside the lambda because the condition may be evaluated several times: each pass
    // empties the bus and adds to the count, whichever pass the ticks arrive in.
    std::size_t entendus = 0;
    EXPECT_TRUE(zr8::test::attend([&] {
        while (auto m = bus->take())
            if (Visu().Messages.trouve(m->id) == MessageZr8::WATCHDOG_VISU && m->wParam == 0 && m->lParam == 0)
                ++entendus;
        return entendus >= 3;
    }));
    fenetre->TimerWATCHDOG->stop();
    TimerDisplayTimer();
    // The whole list of boxes is compared, so a second notice or a different one would fail as
    // well.
    EXPECT_EQ(Boites(), std::vector<int>{TexteConfigurationModifiee});
}

} // namespace

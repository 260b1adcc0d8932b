// The display timer's tick and the title bars on the main window, on Qt's offscreen platform with
// an injected wall clock and sleeper: the selected camera's name, timed zooms, the advertising
// window, the restart a decode thread asks, the comparison window, the plan icons marked by the
// motion handler, the thumbnail copy against a writing thread, the state list's pace, the title
// bars' icons and data labels, and the motion display buttons.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <atomic>
#include <ctime>
#include <thread>

#include "controls/qj_panel.h"
#include "fenetre_lecteur_test.h"
#include "tables_alarmes.h"
#include "viewer/live/commandes_enregistreur.h"
#include "viewer/panes/horloge_marques.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/alarmes/alarmes_voies.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/annexes/publicite.h"
#include "viewer/shell/timer_affichage.h"
#include "viewer/shell/voies/titres_groupes.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// A sleeper that notes each wait and the live state of panes 0..3 while it waits.
class HorlogeNotee final : public zr8::Clock {
public:
    // Time stands still unless sleepMs or advance moves it, so results do not depend on the speed
    // of the machine.
    int64_t nowMs() override { return maintenant_; }
    void sleepMs(int64_t ms) override
    {
        // Moves the time at once instead of waiting, so a wait of 1000 ms costs the test nothing.
        maintenant_ += ms;
        attentes.push_back(ms);
        std::vector<int> etats;
        for (int i = 0; i < 4; ++i)
            etats.push_back(TableVoies[i].VoieActive);
        // Entry n of this list belongs to wait n of attentes: it shows which panes were live at
        // the moment the code under test went to sleep.
        actives.push_back(etats);
    }
    void advance(int64_t ms) { maintenant_ += ms; }
    std::vector<int64_t> attentes;
    std::vector<std::vector<int>> actives;

private:
    int64_t maintenant_ = 1000000;
};

// Ends the record and builds a new one in the same place. Every field gets its starting value, and
// the pane keeps its address in the table.
void Vide(FicheVoie& v)
{
    v.~FicheVoie();
    new (&v) FicheVoie();
}

QPixmap Pleine(QColor couleur)
{
    QPixmap p(16, 16);
    p.fill(couleur);
    return p;
}

// Reads one pixel in the middle of a 16 by 16 picture. The test pictures are of one colour, so
// that pixel is enough to tell them apart.
QColor Couleur(const QLabel* l)
{
    return l->pixmap().toImage().pixelColor(8, 8);
}

// Runs the real main window with its outside effects replaced, and drives the timer's handler by
// hand. Two times are in play: secondes, which the tick reads through the options, and horloge,
// the process-wide clock used for waits.
class TimerAffichage : public FenetreLecteurTest {
protected:
    TimerAffichage()
    {
        VideTablesAlarmes(4);
        Lecteur().ModeLive = 1;
        OptionsLecteur options;
        options.Bus = bus.get();
        options.AttenteFermetureMs = 0;
        OptionsAlarmes& a = options.Crochet.Alarmes;
        // Reads the member at each call, so a test changes the time by assigning secondes. The
        // window holds this function and is destroyed before the member goes.
        a.Secondes = [this] { return secondes; };
        a.Bip = [] {};
        a.PeripheriqueSon = "null";
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        // Both pointers belong to the window and are valid only while it lives.
        affichage = fenetre->ApplicationEvents1->Alarmes->Affichage;
        timer = fenetre->ApplicationEvents1->Alarmes->TimerAffichage;
        // Dates the last mosaic choice at the starting time; otherwise the first tick could find
        // it more than ten seconds old and roll the panel up.
        Mosaique().DernierChangementMosaique = secondes;
        zr8::setClock(&horloge);
    }
    ~TimerAffichage() override
    {
        // The window goes first, while the test clock is still installed. The clock is then taken
        // out before the member it points to is destroyed.
        fenetre.reset();
        zr8::setClock(nullptr);
    }
    // Sets the time and calls the handler directly. No event loop runs, so each call is exactly
    // one tick and the tests can count them.
    void Tick(int64_t a)
    {
        secondes = a;
        affichage->TimerAffichageTimer();
    }

    int64_t secondes = 1000;
    HorlogeNotee horloge;
    TimerAffichageVisu* affichage = nullptr;
    QTimer* timer = nullptr;
};

TEST_F(TimerAffichage, TheSelectedCameraNameShowsOnASinglePaneWithTheLookOption)
{
    MetCamera(0, 1, "Entree");
    LookVisu().MontrerCameraSelectionnee = 1;
    NombreVoiesMosaique = 1;
    Tick(1000);
    EXPECT_FALSE(affichage->PanelChoixCam->isHidden());
    EXPECT_EQ(affichage->PanelChoixCam->text(), "Entree");
    // Each hidden case breaks one condition only: first four panes with the option on, then one
    // pane with the option off.
    NombreVoiesMosaique = 4;
    Tick(1000);
    EXPECT_TRUE(affichage->PanelChoixCam->isHidden());
    NombreVoiesMosaique = 1;
    LookVisu().MontrerCameraSelectionnee = 0;
    Tick(1000);
    EXPECT_TRUE(affichage->PanelChoixCam->isHidden());
}

TEST_F(TimerAffichage, TheMosaicPanelRollsUpMoreThanTenSecondsAfterTheLastChoice)
{
    ASSERT_EQ(fenetre->PanelMosaiques->RollMode(), rmUnroll);
    Mosaique().DernierChangementMosaique = 1000;
    // At 1010 exactly ten seconds have passed and the panel stays open; at 1011 it is eleven, the
    // first whole second beyond the limit.
    Tick(1010);
    EXPECT_EQ(fenetre->PanelMosaiques->RollMode(), rmUnroll);
    Tick(1011);
    EXPECT_EQ(fenetre->PanelMosaiques->RollMode(), rmRoll);
}

// A click on the caption is a layout change the timer reads: the panel it unrolls stays open
// ten seconds after the click, however old the last mosaic choice.
TEST_F(TimerAffichage, AClickOnTheMosaicCaptionKeepsThePanelOpenTenSeconds)
{
    TQJPanel& panel = *fenetre->PanelMosaiques;
    ASSERT_EQ(panel.RollMode(), rmUnroll);
    ASSERT_TRUE(panel.OnClick);
    // An old choice, so that only the click can keep the panel open.
    Mosaique().DernierChangementMosaique = 0;
    // The click is dated by the system's time, not by the test's, so its exact second is unknown.
    // It lies between avant and apres.
    const int64_t avant = std::time(nullptr);
    panel.OnClick(&panel);
    const int64_t apres = std::time(nullptr);
    // The click is no earlier than avant, so at most ten seconds have passed and the panel must be
    // open. At apres + 11 at least eleven have passed, even if the second changed during the
    // click.
    Tick(avant + 10);
    EXPECT_EQ(panel.RollMode(), rmUnroll);
    Tick(apres + 11);
    EXPECT_EQ(panel.RollMode(), rmRoll);
}

TEST_F(TimerAffichage, ADispatcherZoomEndsOnTheFirstTickAtItsDurationAHandZoomNever)
{
    for (int voie : {0, 1}) {
        TableVoies[voie].ZoomActif = 1;
        TableVoies[voie].ZoomApplique = 1;
        TableVoies[voie].DebutZoom = 1000;
        TableVoies[voie].DureeZoom = 10;
    }
    // Pane 1 has the same start and duration as pane 0, so the hand mark alone explains why its
    // zoom is kept.
    TableVoies[1].ZoomManuel = 1;
    // With a start of 1000 and a duration of 10, the zoom holds at 1009 and ends at 1010: the last
    // second is not included.
    Tick(1009);
    EXPECT_EQ(TableVoies[0].ZoomActif, 1);
    Tick(1010);
    EXPECT_EQ(TableVoies[0].ZoomActif, 0);
    EXPECT_EQ(TableVoies[0].ZoomApplique, 0);
    // Ending the zoom also raises this flag; the hand zoom, still running 4000 seconds after its
    // start, must not have it.
    EXPECT_EQ(TableVoies[0].ZoomRaz, 1);
    Tick(5000);
    EXPECT_EQ(TableVoies[1].ZoomActif, 1);
    EXPECT_EQ(TableVoies[1].ZoomRaz, 0);
}

TEST_F(TimerAffichage, TheAdvertisingWindowComesEveryIntervalForItsDurationInPlayback)
{
    QWidget publicite;
    // Any widget will do here: the timer only shows and hides it.
    fenetre->Formes.Publicite = &publicite;
    Lecteur().ModeLive = 0;
    struct Cas {
        int32_t intervalle, duree;
        std::vector<std::pair<int64_t, bool>> ticks; // time after the switch, shown after the tick
    };
    // The interval is in minutes and the duration in seconds. With 2 and 10 the window comes at
    // 120, goes at 130, and returns at 250, which is 120 seconds after it went and not after it
    // came. A zero in either field means it never shows.
    const Cas cas[] = {
        {2, 10, {{119, false}, {120, true}, {129, true}, {130, false}, {249, false}, {250, true}}},
        {0, 10, {{120, false}, {100000, false}}},
        {2, 0, {{120, false}, {100000, false}}},
    };
    for (const Cas& c : cas) {
        publicite.hide();
        // Every case starts from the same switch time with the window hidden, so no case inherits
        // the state of the one before.
        Modes().DerniereBasculePublicite = 1000;
        Publicite().PubIntervalle = c.intervalle;
        Publicite().PubDuree = c.duree;
        for (auto [t, montree] : c.ticks) {
            Tick(1000 + t);
            EXPECT_EQ(publicite.isVisible(), montree) << c.intervalle << "/" << c.duree << " at " << t;
        }
    }
    // The widget is local to this test and dies before the window does, so the pointer must be
    // cleared first.
    fenetre->Formes.Publicite = nullptr;
}

TEST_F(TimerAffichage, ARestartAskedForOnePaneDropsEveryLivePaneForHalfASecond)
{
    // Pane 2 stays inactive, to check that the restart does not bring to life a pane that was not
    // running.
    for (int voie : {0, 1, 3})
        TableVoies[voie].VoieActive = 1;
    TableVoies[3].DemandeRelance = 1;
    Tick(1000);
    // The first wait is taken with every stream dropped, the second after the streams are back.
    // The states noted during each wait are compared below.
    EXPECT_EQ(horloge.attentes, (std::vector<int64_t>{500, 1000}));
    ASSERT_EQ(horloge.actives.size(), 2u);
    EXPECT_EQ(horloge.actives[0], (std::vector<int>{0, 0, 0, 0})) << "every pane drops its stream";
    EXPECT_EQ(horloge.actives[1], (std::vector<int>{1, 1, 0, 1})) << "the inactive pane stays so";
    EXPECT_EQ(TableVoies[2].VoieActive, 0);
    EXPECT_EQ(TableVoies[3].DemandeRelance, 0);
    Tick(1000);
    EXPECT_EQ(horloge.attentes.size(), 2u) << "asked once, done once";

    // The same request in playback must cause no wait, so the list keeps its two entries.
    TableVoies[3].DemandeRelance = 1;
    Lecteur().ModeLive = 0;
    Tick(1000);
    EXPECT_EQ(horloge.attentes.size(), 2u) << "live mode only";
}

TEST_F(TimerAffichage, AnOpenComparisonStopsTheTickAndEveryPathStartsTheTimerAgain)
{
    // A zoom of one second that is long over by the tick at 5000. It serves as a witness: still
    // active means the tick left before its work, ended means the work was done.
    TableVoies[0].ZoomActif = 1;
    TableVoies[0].DureeZoom = 1;
    affichage->Options.ComparaisonOuverte = [] { return true; };
    // Stopped by the test, so that finding it active afterwards proves the tick started it again,
    // even on the early way out.
    timer->stop();
    Tick(5000);
    EXPECT_EQ(TableVoies[0].ZoomActif, 1);
    EXPECT_TRUE(timer->isActive());

    affichage->Options.ComparaisonOuverte = {};
    affichage->Options.MajCouleursBandeaux = [] { throw std::runtime_error("colours"); };
    timer->stop();
    // The banner colours are refreshed on one tick in five, so five ticks are sure to meet the
    // failing step wherever the count stands.
    for (int i = 0; i < 5; ++i)
        Tick(5000);
    EXPECT_TRUE(timer->isActive()) << "a step that fails still restarts the timer";
    EXPECT_EQ(TableVoies[0].ZoomActif, 0);
}

TEST_F(TimerAffichage, TheStateListAndTheBannersRefreshOnEveryFifthTick)
{
    int listes = 0, bandeaux = 0;
    bool statistiques = false;
    affichage->Options.StatistiquesEtListe = [&] { return statistiques; };
    affichage->Options.RafraichitListeEtats = [&] { ++listes; };
    affichage->Options.MajCouleursBandeaux = [&] { ++bandeaux; };
    // The list is held back by its condition in these ten ticks, but the banners are not: they are
    // already refreshed twice.
    for (int i = 0; i < 10; ++i)
        Tick(1000);
    EXPECT_EQ(listes, 0);
    statistiques = true;
    for (int i = 0; i < 10; ++i)
        Tick(1000);
    // Ten more ticks give two refreshes of the list. The banners reach four, counting the two from
    // the first round.
    EXPECT_EQ(listes, 2);
    EXPECT_EQ(bandeaux, 4);
    Lecteur().ModeLive = 0;
    for (int i = 0; i < 10; ++i)
        Tick(1000);
    EXPECT_EQ(bandeaux, 4) << "banners in live mode only";
}

TEST_F(TimerAffichage, AMarkedPlanIconShowsTheAlarmModelThenItsOwnPictureFiveSecondsLater)
{
    // Green is the model at rest and red the model in alarm; the icon's own picture, saved below,
    // is blue. The colour of a label then tells which of the three it shows.
    fenetre->ModelCamera->setPixmap(Pleine(Qt::green));
    fenetre->ModelCamera2->setPixmap(Pleine(Qt::red));
    fs::create_directories(Visu().Dossiers.DossierBoutons);
    ASSERT_TRUE(Pleine(Qt::blue).save(QString::fromStdString((Visu().Dossiers.DossierBoutons / "porte.png").string())));
    // The icons belong to cameras 5 and 6. Only the first has a picture on disk, so the second
    // must fall back on a model.
    FichePlan& plan = AjoutePlan("Rdc", {5, 6});
    std::strcpy(plan.Icones[0].LibelleIcone, "porte.png");
    std::strcpy(plan.Icones[1].LibelleIcone, "absente.png");
    PlanVoie().NombreIconesAffichees = 2;
    TableVoies[0].AffichePlan = 1;
    QLabel icone0, icone1;
    // Puts the test's labels in place of the icons' images, in the same order as the plan's icons.
    affichage->ImagesIcones = {&icone0, &icone1};

    ContexteAlarme c;
    // The motion handler dates its marks from horloge, while the tick gets secondes. The test
    // moves both by the same amount, so the marks are 1, 5 and then 6 seconds old at the three
    // ticks.
    c.HeureMarques = SecondesMarques(horloge);
    c.NombreVoies = 4;
    TraiteMouvement(5, c);
    TraiteMouvement(6, c);
    horloge.advance(1000);
    Tick(1001);
    EXPECT_EQ(Couleur(&icone0), QColor(Qt::red));
    EXPECT_EQ(Couleur(&icone1), QColor(Qt::red));
    horloge.advance(4000);
    Tick(1005);
    EXPECT_EQ(Couleur(&icone0), QColor(Qt::red)) << "not before 5 s are over";
    horloge.advance(1000);
    Tick(1006);
    EXPECT_EQ(Couleur(&icone0), QColor(Qt::blue)) << "the icon's own picture";
    EXPECT_EQ(Couleur(&icone1), QColor(Qt::green)) << "the rest model when the icon has no picture";
    // The mark itself is cleared, not just the picture, so later ticks have nothing left to show
    // for this icon.
    EXPECT_EQ(plan.AlarmesIcones[0], 0);
}

TEST_F(TimerAffichage, TheThumbnailCopyStaysWholeWhileTheDecodeThreadWritesTheNext)
{
    constexpr int Taille = 64 * 1024;
    TamponsRemise& remise = TableVoies[VoieApercu].Remise;
    // The buffers must exist before the thread starts and may be freed only after it has been
    // joined, at the end of the test.
    remise.Alloue();
    TableVoies[VoieApercu].VoieActive = 1;
    int signales = 0;
    affichage->Options.SignaleVignette = [&] { ++signales; };
    std::atomic<bool> fin{false};
    std::thread decodeur([&] {
        // Each picture is filled with one value and the next picture uses the next value, so two
        // pictures mixed together cannot be uniform. The value wraps after 255, which does no
        // harm. When no buffer is free the loop just tries again.
        for (uint8_t n = 1; !fin.load(); ++n)
            if (uint8_t* tampon = remise.Libre()) {
                std::fill(tampon, tampon + Taille, n);
                remise.Remet(tampon, Taille);
            }
    });
    int prises = 0;
    for (int i = 0; i < 300; ++i) {
        // Emptied before each tick, so a filled copy means that this tick took a picture. A tick
        // that finds nothing new is passed over.
        affichage->ImageVignette.clear();
        Tick(1000);
        const std::vector<uint8_t>& copie = affichage->ImageVignette;
        if (copie.empty())
            continue;
        ++prises;
        ASSERT_EQ(copie.size(), std::size_t(Taille));
        ASSERT_EQ(std::count(copie.begin(), copie.end(), copie[0]), Taille) << "a picture mixed with the next";
        // The thread keeps writing into its buffers: the copy must not change under the reader.
        const uint8_t premier = copie[0];
        // Gives the writing thread a chance to go on before the copy is counted again against its
        // first value.
        std::this_thread::yield();
        ASSERT_EQ(std::count(copie.begin(), copie.end(), premier), Taille);
    }
    fin = true;
    decodeur.join();
    EXPECT_GT(prises, 0);
    // One signal for each picture taken: ticks without a picture must not signal.
    EXPECT_EQ(signales, prises);
    remise.Libere();
}

TEST_F(TimerAffichage, TitleBarsShowTheirIconsAndDataLabels)
{
    struct Cas {
        std::function<void(FicheVoie&)> pose;
        CaissesSite caisses;
        bool visible;
        QString texte;
    };
    // A pane tied to a cash register: it has a camera key, a name and one link. The last row of
    // the table has the link without the key and must show nothing.
    const auto caisse = [](FicheVoie& v) {
        v.CleCamera = 3;
        std::strcpy(v.NomCamera, "Caisse");
        v.LiensCaisses.NombreCaisses = 1;
    };
    // The first flag of the pair gives LEO and the second STR. With neither, the label is shown
    // but keeps its old text, which is why each case starts from "avant".
    const Cas cas[] = {
        {caisse, {true, false}, true, "LEO"},
        {caisse, {false, true}, true, "STR"},
        {caisse, {false, false}, true, "avant"}, // caption unchanged
        {[](FicheVoie& v) { v.CodeCaisseOmc = 2; }, {}, true, "OMC"},
        {[](FicheVoie& v) { v.LiensAcces.NombreAcces = 1; }, {}, true, "AXC"},
        {[](FicheVoie& v) { v.LecturePlaques = 1; }, {}, true, "PLQ"},
        {[](FicheVoie& v) { v.RecoFacesLiees = 1; }, {}, true, "R.F"},
        {[](FicheVoie& v) { v.MesuresLiees = 1; }, {}, true, "MES"},
        {[](FicheVoie& v) { std::strcpy(v.NomCamera, "Cour"); }, {}, false, "avant"},
        {[](FicheVoie& v) { v.LiensCaisses.NombreCaisses = 1; }, {true, false}, false, "avant"}, // no key
    };
    auto* l = fenetre->ZoneVoies->findChild<QLabel*>("L1");
    ASSERT_NE(l, nullptr);
    for (const Cas& c : cas) {
        // Starts each case from an empty pane, since a link left by the case before would decide
        // the label.
        Vide(TableVoies[0]);
        c.pose(TableVoies[0]);
        TypesCaisses() = c.caisses;
        l->setText("avant");
        AfficheIconesTitres();
        EXPECT_EQ(!l->isHidden(), c.visible) << c.texte.toStdString();
        EXPECT_EQ(l->text(), c.texte);
    }
    TypesCaisses() = {};

    Vide(TableVoies[1]);
    // Widgets are numbered from 1 and panes from 0, so pane 1 owns NoSon2. Sound allowed but off
    // shows the mute icon; pane 2, with sound on, shows the other, and never both.
    TableVoies[1].SonAutorise = 1;
    Vide(TableVoies[2]);
    TableVoies[2].SonAutorise = 1;
    TableVoies[2].SonActif = 1;
    TableVoies[2].PtzAutorise = 1;
    AfficheIconesTitres();
    const auto montre = [&](const char* nom) { return !fenetre->ZoneVoies->findChild<QWidget*>(nom)->isHidden(); };
    EXPECT_TRUE(montre("NoSon2"));
    EXPECT_FALSE(montre("Son2"));
    EXPECT_TRUE(montre("Son3"));
    EXPECT_FALSE(montre("NoSon3"));
    EXPECT_TRUE(montre("P3"));
    EXPECT_FALSE(montre("P2"));
    EXPECT_TRUE(montre("NoRec2")) << "live mode";
    EXPECT_TRUE(montre("Photo2"));
    Lecteur().ModeLive = 0;
    AfficheIconesTitres();
    EXPECT_FALSE(montre("NoRec2"));

    // Put in place by hand, so that the clearing has both an icon and a list entry to remove.
    fenetre->ZoneVoies->findChild<QWidget*>("Alarme4")->show();
    fenetre->ListeAlarmes->addItem("alarme");
    EffaceAlarmesTitres();
    EXPECT_FALSE(montre("Alarme4"));
    EXPECT_EQ(fenetre->ListeAlarmes->count(), 0);
    // The colour is stored with red in the lowest byte, then green, then blue, so it is taken
    // apart before the comparison with Qt's colour.
    const QColor bandeau(LookVisu().CouleurBandeau & 0xFF, (LookVisu().CouleurBandeau >> 8) & 0xFF,
                         (LookVisu().CouleurBandeau >> 16) & 0xFF);
    EXPECT_EQ(fenetre->ZoneVoies->findChild<QLabel*>("Titre4")->palette().color(QPalette::Window), bandeau);
}

TEST_F(TimerAffichage, TheFirstAutoOpeningRegisterLinkShowsTheDataWindows)
{
    // The surface is known only by its general type; the cast must succeed for the test to put its
    // own function in place of the data windows.
    auto* titres = dynamic_cast<TitresGroupes*>(SurfaceTitresInstallee());
    ASSERT_NE(titres, nullptr);
    std::vector<int> ouvertes;
    titres->FenetresDonnees = [&](int voie) { ouvertes.push_back(voie); };
    TypesCaisses() = {true, false};
    FicheVoie& v = TableVoies[2];
    v.CleCamera = 3;
    std::strcpy(v.NomCamera, "Caisse");
    v.LiensCaisses.NombreCaisses = 2;
    // Both links ask to open by themselves, but number 17 is out of range and is passed over. The
    // second, number 4, is chosen, hence the index 1 below.
    v.LiensCaisses.Caisses[0] = {17, "hors plage", {}, 1};
    v.LiensCaisses.Caisses[1] = {4, "caisse 4", {}, 1};
    EXPECT_EQ(LienOuvertureAuto(v, TypesCaisses()), 1);
    AfficheIconesTitres();
    // Pane 2 is reported once, although it has two links.
    EXPECT_EQ(ouvertes, std::vector<int>{2});
    TypesCaisses() = {};
    ouvertes.clear();
    // The links are unchanged: with no kind of register on the site, they no longer open anything.
    AfficheIconesTitres();
    EXPECT_TRUE(ouvertes.empty()) << "neither register kind";
}

TEST_F(TimerAffichage, TheMotionButtonsAskTheSelectedPaneOnly)
{
    auto* montrer = fenetre->PanelDetection->findChild<QRadioButton*>("FlagVisuMontrer");
    ASSERT_NE(montrer, nullptr);
    EXPECT_EQ(montrer->text(), "Montrer les mvt");
    MetCamera(2, 3, "CAM3");
    // With no pane selected a click must leave every pane untouched, hence the loop over the whole
    // table.
    FixeVoieSelectionnee(-1);
    montrer->click();
    for (const FicheVoie& v : TableVoies)
        EXPECT_EQ(v.DemandeVisuMontrer, 0);
    // Pane 5 exists in the table, so writing to it would go unnoticed without this check.
    FixeVoieSelectionnee(5); // outside the four panes of the mosaic
    montrer->click();
    EXPECT_EQ(TableVoies[5].DemandeVisuMontrer, 0);
    FixeVoieSelectionnee(2);
    montrer->click();
    // Taking the words also uses them up, which the later calls rely on.
    EXPECT_EQ(PrendMotsCamera(TableVoies[2]), std::vector<std::string>{"VISU;CAM3;MONTRER;"});
    fenetre->PanelDetection->findChild<QRadioButton*>("FlagVisuMasquer")->click();
    fenetre->PanelDetection->findChild<QRadioButton*>("FlagVisuNormale")->click();
    // Each call gives one word, and the order does not follow the clicks: hiding was clicked
    // first, yet the normal display is sent first and the hiding waits for the next call.
    EXPECT_EQ(PrendMotsCamera(TableVoies[2]), std::vector<std::string>{"VISU;CAM3;NORMAL;"});
    EXPECT_EQ(PrendMotsCamera(TableVoies[2]), std::vector<std::string>{"VISU;CAM3;MASQUER;"});
}

} // namespace

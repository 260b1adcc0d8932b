// The controls of a plan in a pane on Qt's offscreen platform: outputs clicked (pulse and toggle),
// the show-plan and preset buttons, the plan an alarm brings up and the icon drag's right. Waits
// run on a clock that does not sleep; timers' handlers are called directly.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <cstdio>
#include <cstring>
#include <new>

#include <QUdpSocket>

#include "fenetre_voies_test.h"
#include "platform/bus/qt/bus_qt.h"
#include "services/recorder/configuration_demo.h"
#include "support/attente_qt.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tables_parametres.h"
#include "support/fake_clock.h"
#include "platform/fichier_octets.h"
#include "support/scripted_messages.h"
#include "support/souris.h"
#include "viewer/live/commande_sortie.h"
#include "viewer/panes/etat_live.h"
#include "viewer/shell/voies/horloge_voies.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/shell/voies/placement_voies.h"
#include "viewer/shell/voies/plans_voies.h"
#include "viewer/live/regles_ptz.h"
#include "viewer/live/regles_souris.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/alarmes/alarmes_lecteur.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/sites.h"
#include "tests/support/dispatcher/fichiers_parametres.h"
#include "libs/store/historique.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

using namespace zr8::test;

int Occurrences(const std::string& texte, const std::string& motif)
{
    int n = 0;
    for (auto p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
        ++n;
    return n;
}

class Plans_ : public FenetreVoiesTest {
protected:
    Plans_()
    {
        zr8::setClock(&horloge);
        VoiesEtCameras(12);
        PlanAffiche = CameraSelectionnee = PlanSelectionne = IconeSelectionnee = -1;
        Plans();
        f = &FenetreNeufVoies();
        f->TimerNettoie->stop(); // the idle-pane clean-up, 750 ms on, would empty the plan panes mid-test
        // The clock's tick reads the real time: one landing among a click's events would end the
        // pulse started at the test's second 1000 at once. The tests run the tick themselves.
        f->TimerHorloge->stop();
        f->Plans = new PlansVoies(*f, *f->Placement, {[this] { return secondes; }});
        f->ModelPoussoirON->setPixmap(QPixmap::fromImage(QImage(7, 7, QImage::Format_RGB32)));
        f->ModelPoussoirOFF->setPixmap(QPixmap::fromImage(QImage(3, 3, QImage::Format_RGB32)));
    }
    ~Plans_() override
    {
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }

    // Plan 0 "Hall" (id 1): outputs 0 a NETIO pulse, 1 a NETIO toggle, 2 a NODIX output 3; button
    // 0 shows plan id 2, button 1 sends CAM5 to preset 4. Plan 1 "Etage" (id 2): ten icons, CAM11
    // first, then CAM1.. in order.
    void Plans()
    {
        const std::filesystem::path donnees = racine / "DONNEES";
        Image(donnees / "PLANS" / "hall.png", {200, 100}, Qt::green);
        Image(donnees / "BOUTONS" / "b.png", {8, 8}, Qt::blue);
        NombrePlans = 2;
        FichePlan& p = TablePlans[0];
        p = FichePlan{};
        p.IdPlan = 1;
        std::strcpy(p.NomPlan, "Hall");
        std::snprintf(p.ImagePlan, sizeof p.ImagePlan, "%s", (donnees / "PLANS" / "hall.png").c_str());
        p.NombreIcones = 1;
        p.Icones[0] = TableCameras[0];
        p.NombreCommandes = 3;
        const auto sortie = [&](int k, int type, int numero, uint8_t bascule) {
            CommandePlan& c = p.Commandes[k];
            std::strcpy(c.NomReseau, "NETIO-1");
            c.TypePeripherique = type;
            c.NumeroSortie = numero;
            c.Impulsion = bascule;
            c.DureeImpulsion = 5;
            p.CommandeX[k] = 20 + 25 * k; // apart, clear of the icon and the buttons
            p.CommandeY[k] = 40;
        };
        sortie(0, 0, 2, 0);
        sortie(1, 0, 4, 1);
        sortie(2, 13, 3, 1);
        p.NombreBoutons = 2;
        p.Boutons[0] = {1, "b.png", 0, 2, ""};
        p.Boutons[1] = {2, "b.png", 4, 105, ""};
        p.BoutonX[0] = p.BoutonX[1] = 90;
        p.BoutonY[0] = p.BoutonY[1] = 90;
        FichePlan& q = TablePlans[1];
        q = FichePlan{};
        q.IdPlan = 2;
        std::strcpy(q.NomPlan, "Etage");
        std::snprintf(q.ImagePlan, sizeof q.ImagePlan, "%s", (donnees / "PLANS" / "hall.png").c_str());
        q.NombreIcones = 10;
        q.Icones[0] = TableCameras[10];
        for (int k = 1; k < 10; ++k)
            q.Icones[k] = TableCameras[static_cast<std::size_t>(k - 1)];
    }
    // Plan `plan` placed in pane `voie` as a release of the armed plan puts it there.
    void PlanEnVoie(int plan, int voie)
    {
        PlanSelectionne = plan;
        f->Souris->RelachementSourisVoie(voie, 10, 10);
        ASSERT_EQ(TableVoies[static_cast<std::size_t>(voie)].AffichePlan, 1);
    }
    ControlesPlan& Controles() { return f->Placement->Controles(); }
    void Clique(QLabel* controle)
    {
        ASSERT_NE(controle, nullptr);
        ASSERT_TRUE(montre(*controle)) << controle->size().width();
        cliqueCentre(*controle);
    }
    void Bouton(int b, int voie)
    {
        f->Plans->CliqueBouton(b + voie * 65536);
        EXPECT_TRUE(f->Plans->TimerBoutonPlan->isActive());
        f->Plans->TimerBoutonPlanTimer();
    }
    // A user without open access whose one camera-right row (key cle) has the given bytes set.
    static void Utilisateur(int32_t cle, std::initializer_list<int> octets)
    {
        Droits().AccesLibre = 0;
        Droits().UtilisateurIdentifie = 1;
        auto droits = Droits().FicheUtilisateur.DroitsCameras();
        droits.fixeEntier(0, 0, cle);
        for (int o : octets)
            droits.fixeOctet(0, static_cast<std::size_t>(o), 1);
    }
    std::string Journal() const { return zr8::readFileBytes(racine / "DONNEES" / "historique.txt").value_or(""); }

    FakeClock horloge;
    int64_t secondes = 1000;
    TLecteurPrincipale* f = nullptr;
};

TEST_F(Plans_, APulseGoesOnAtTheClickAndASecondClickRestartsItsTime)
{
    PlanEnVoie(0, 4);
    CommandePlan& c = TablePlans[0].Commandes[0];
    Clique(Controles().ImagesCommandes[0]);
    EXPECT_EQ(Controles().ImagesCommandes[0]->pixmap().size(), QSize(7, 7));
    const FicheVoie& v = TableVoies[0];
    EXPECT_EQ(v.DemandeNetio, 1) << "the first pane that shows no plan";
    EXPECT_EQ(v.SortieNetio, 2);
    EXPECT_EQ(v.EtatNetio, 1);
    EXPECT_EQ(v.ValeurNetio, 5) << "the pulse's duration is the value asked";
    EXPECT_STREQ(v.NomNetio, "NETIO-1");
    EXPECT_EQ(c.ImpulsionEnCours, 1);
    EXPECT_EQ(c.DebutImpulsion, 1000);

    secondes = 1004;
    TableVoies[0].DemandeNetio = 0;
    Clique(Controles().ImagesCommandes[0]);
    EXPECT_EQ(c.DebutImpulsion, 1004) << "the pulse's time starts again";
    EXPECT_EQ(TableVoies[0].DemandeNetio, 1);
    f->Horloge->Options.Maintenant = [] { return int64_t{1006}; };
    f->Horloge->TimerHorlogeTimer();
    EXPECT_EQ(c.ImpulsionEnCours, 1) << "six seconds after the first click, two after the second";
}

TEST_F(Plans_, AToggleInvertsItsStateAndANodixOutputThreeQueuesNothing)
{
    PlanEnVoie(0, 0);
    QLabel& bascule = *Controles().ImagesCommandes[1];
    Clique(&bascule);
    EXPECT_EQ(TablePlans[0].Commandes[1].EtatBascule, 1);
    EXPECT_EQ(bascule.pixmap().size(), QSize(7, 7));
    EXPECT_EQ(TableVoies[1].SortieNetio, 4) << "pane 0 shows the plan";
    EXPECT_EQ(TableVoies[1].EtatNetio, 1);
    Clique(&bascule);
    EXPECT_EQ(TablePlans[0].Commandes[1].EtatBascule, 0);
    EXPECT_EQ(bascule.pixmap().size(), QSize(3, 3));
    EXPECT_EQ(TableVoies[1].EtatNetio, 0);
    EXPECT_EQ(TablePlans[0].Commandes[1].ImpulsionEnCours, 0) << "a toggle is no pulse";

    Clique(Controles().ImagesCommandes[2]);
    for (const FicheVoie& v : TableVoies)
        EXPECT_EQ(v.DemandeNodix1 + v.DemandeNodix2, 0);
}

// Kinds 8 and 15 send the output's own number whether the camera is on screen or not; the spare
// pane past the mosaic takes the camera's key.
TEST_F(Plans_, ACameraBoundOutputGoesThroughItsCamerasPaneOrTheSparePane)
{
    for (int type : {8, 15}) {
        CommandeSortie("DEV", 6, 1, type, 103);
        CommandeSortie("DEV", 6, 1, type, 555);
    }
    EXPECT_EQ(std::make_tuple(TableVoies[2].SortieIsin, TableVoies[2].SortieParkit), std::make_tuple(6, 6));
    EXPECT_EQ(std::make_tuple(TableVoies[9].SortieIsin, TableVoies[9].SortieParkit), std::make_tuple(6, 6));
    EXPECT_EQ(TableVoies[9].CleCamera, 555);
    EXPECT_EQ(TableVoies[0].DemandeIsin + TableVoies[0].DemandeParkit, 0);
}

TEST_F(Plans_, AShowPlanButtonSpreadsThePlansCamerasOverTheOtherPanesInOrder)
{
    PlanEnVoie(0, 4);
    const int64_t avant = horloge.nowMs();
    Bouton(0, 4);
    EXPECT_GE(horloge.nowMs() - avant, 1000);
    const char* attendues[] = {"CAM11", "CAM1", "CAM2", "CAM3", nullptr, "CAM4", "CAM5", "CAM6", "CAM7"};
    for (int i = 0; i < 9; ++i) {
        const FicheVoie& v = TableVoies[static_cast<std::size_t>(i)];
        if (i == 4)
            continue;
        EXPECT_STREQ(v.NomCamera, attendues[i]) << "pane " << i << ": the tenth icon has no pane left";
        EXPECT_EQ(v.AffichePlan, 0);
        EXPECT_EQ(v.VoieActive, 1) << i;
    }
    EXPECT_EQ(TableVoies[4].AffichePlan, 1);
    EXPECT_STREQ(TableVoies[4].NomCamera, "Etage");
    EXPECT_EQ(TableVoies[4].CleCamera, -1);
    EXPECT_EQ(PlanAffiche, 1);
    EXPECT_TRUE(f->TimerNettoie->isActive());
    EXPECT_EQ(NombreVoiesMosaique.load(), 9);

    // A button of a pane past the plan's count, or of a plan id that does not exist, shows nothing new.
    TablePlans[1].NombreBoutons = 1;
    TablePlans[1].Boutons[0] = {1, "b.png", 0, 77, ""};
    Bouton(0, 4);
    EXPECT_EQ(TableVoies[4].AffichePlan, 0) << "pane 4 back on its logo";
    EXPECT_STREQ(TableVoies[0].NomCamera, "CAM11") << "the mosaic is left as it was";
}

TEST_F(Plans_, APresetButtonNeedsThePtzRight)
{
    Lecteur().Enregistreur.FixeJournalPtz(1);
    PlanEnVoie(0, 0);
    Utilisateur(105, {});
    Bouton(1, 0);
    EXPECT_EQ(TableVoies[4].DemandeGotoPreset, 0) << "no PTZ right";
    EXPECT_EQ(Ptz().VoiePtz, -1);

    Utilisateur(105, {OctetDroitPtz});
    Bouton(1, 0);
    EXPECT_EQ(Ptz().VoiePtz, 4);
    EXPECT_EQ(TableVoies[4].DemandeGotoPreset, 1);
    EXPECT_EQ(TableVoies[4].Preset, 3);
    EXPECT_EQ(Occurrences(Journal(), "\tCommande PTZ\tV\t"), 1) << Journal();
    EXPECT_EQ(Occurrences(Journal(), "D\xC3\xA9placement au Preset 4"), 1);
}

TEST_F(Plans_, ThePlanAlarmShowsThePlanInPaneZeroOfSixAutoFilledPanes)
{
    f->FlagAutoRemplissage->setChecked(false);
    ReactionsAlarmes& alarmes = *f->ApplicationEvents1->Alarmes;
    alarmes.PlanAAfficher = "Hall";
    const int64_t avant = horloge.nowMs();
    alarmes.TimerPCPlanTimer();
    EXPECT_GE(horloge.nowMs() - avant, 250);
    EXPECT_EQ(NombreVoiesMosaique.load(), 6);
    EXPECT_EQ(TableVoies[0].AffichePlan, 1);
    EXPECT_STREQ(TableVoies[0].NomCamera, "Hall");
    EXPECT_EQ(PlanAffiche, 0);
    EXPECT_NE(Controles().ImagesCommandes[0], nullptr);
    EXPECT_EQ(Controles().ImagesBoutons[1]->property("Tag").toInt(), 1) << "buttons of pane 0";
    for (int i = 1; i < 6; ++i)
        EXPECT_STREQ(TableVoies[static_cast<std::size_t>(i)].NomCamera, ("CAM" + std::to_string(i)).c_str());
    EXPECT_FALSE(f->FlagAutoRemplissage->isChecked()) << "the box as it was";
    EXPECT_EQ(Mosaique().AutoRemplissageDepuisDeux, 0);

    // A name no plan has: only the mosaic.
    ChoisitMosaique(1, 0, 0);
    f->FlagAutoRemplissage->setChecked(true);
    f->Plans->TimerPCPlanTimer("Cave");
    EXPECT_EQ(NombreVoiesMosaique.load(), 6);
    EXPECT_EQ(TableVoies[0].AffichePlan, 0);
    EXPECT_TRUE(f->FlagAutoRemplissage->isChecked());

    // In playback nothing at all.
    ChoisitMosaique(1, 0, 0);
    Lecteur().ModeLive = 0;
    f->Plans->TimerPCPlanTimer("Hall");
    EXPECT_EQ(NombreVoiesMosaique.load(), 9);
    EXPECT_EQ(TableVoies[0].AffichePlan, 0);
}

// The states list "Affichage" on the real window follows the layout: after the plan alarm's six
// panes and back to the sixteen-pane mosaic it lists the sixteen panes' cameras, each at the
// pictures a second it showed over the list's own interval (a plan shows no picture: 0).
TEST_F(Plans_, TheDisplayedRatesListFollowsThePlanAlarmAndTheMosaicAfterIt)
{
    f->BoutonAffichage->OnClick(f->BoutonAffichage);
    ReactionsAlarmes& alarmes = *f->ApplicationEvents1->Alarmes;
    // Five ticks of the display timer, a second of the clock: one refresh of the list; each
    // pane of the layout with a camera shows `images` pictures meanwhile.
    const auto seconde = [&](int images) {
        for (int t = 0; t < 5; ++t) {
            horloge.advance(200);
            for (int i = 0; i < NombreVoiesMosaique.load(); ++i)
                SousVerrouVoie(i, [&](FicheVoie& v) {
                    if (v.CleCamera > 0)
                        v.CompteurImages += images / 5;
                });
            alarmes.TimerAffichageTimer();
        }
        std::vector<std::string> lignes;
        for (int r = 0; r < f->ListeEtats->count(); ++r)
            lignes.push_back(f->ListeEtats->item(r)->text().toStdString());
        return lignes;
    };
    alarmes.PlanAAfficher = "Hall";
    alarmes.TimerPCPlanTimer();
    ASSERT_EQ(NombreVoiesMosaique.load(), 6);
    seconde(10);
    EXPECT_EQ(seconde(10), (std::vector<std::string>{"Hall : 0 fps", "CAM1 : 10 fps", "CAM2 : 10 fps",
                                                     "CAM3 : 10 fps", "CAM4 : 10 fps", "CAM5 : 10 fps", "",
                                                     "TOTAL : 50 fps"}));
    ChoisitMosaique(0, 0, 0);
    ASSERT_EQ(NombreVoiesMosaique.load(), 16);
    seconde(25);
    std::vector<std::string> attendues;
    for (int k = 1; k <= 12; ++k)
        attendues.push_back("CAM" + std::to_string(k) + " : 25 fps");
    attendues.insert(attendues.end(), {"", "TOTAL : 300 fps"});
    EXPECT_EQ(seconde(25), attendues);
}

TEST_F(Plans_, AnIconDragWithoutTheRightSelectsNoIcon)
{
    PlanEnVoie(0, 0);
    ScriptedMessages messages;
    Droits().AccesLibre = 0;
    Droits().UtilisateurIdentifie = 0;
    Controles().DebutGlisser(0);
    EXPECT_EQ(IconeSelectionnee, -1);
    EXPECT_EQ(messages.shown.size(), 1u);
    Droits().AccesLibre = 1;
    Controles().DebutGlisser(0);
    EXPECT_EQ(IconeSelectionnee, 0);
}

} // namespace

namespace {

// The real dispatcher on the demo configuration relays "PLAN;ALARME;CAM1;" (CAM1 is on the demo
// plan) as a plan alarm; the window's timer brings the plan up in pane 0 of six panes.
TEST_F(Plans_, TheRealDispatcherBringsUpThePlanOfAnAlarmedCamera)
{
    namespace fs = std::filesystem;
    uint16_t port = 0;
    {
        QUdpSocket essai;
        ASSERT_TRUE(essai.bind(QHostAddress::LocalHost, 0));
        port = essai.localPort();
    }
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    Tables().ParametresEnregistreurs[0].FixeAdresseServeur("127.0.0.2");
    Tables().ParametresEnregistreurs[0].FixePortAlarmeMonitoring(port);
    ASSERT_TRUE(SauveParametresEnregistreurs(racine / "DONNEES"));
    std::strcpy(TablePlans[0].NomPlan, "PLAN 1"); // the viewer's table as its database load names it
    f->FlagAutoRemplissage->setChecked(false);
    zr8::bus::BusQt busQt(*bus);
    f->ApplicationEvents1->Ecoute(busQt);
    LanceDispatcheur(racine.path(), false, false);
    ASSERT_TRUE(Lecteur().ProcessusDispatcheur);
    ASSERT_TRUE(attend([&] {
        std::error_code e;
        return std::distance(fs::directory_iterator(racine / "run" / "bus", e), fs::directory_iterator()) >= 2;
    })) << "the dispatcher's endpoint";
    QUdpSocket envoi;
    envoi.writeDatagram(QByteArray("PLAN;ALARME;CAM1;"), QHostAddress::LocalHost, port);
    EXPECT_TRUE(attend([&] { return TableVoies[0].AffichePlan == 1 && NombreVoiesMosaique.load() == 6; }));
    EXPECT_STREQ(TableVoies[0].NomCamera, "PLAN 1");
    EXPECT_STREQ(TableVoies[1].NomCamera, "CAM1") << "auto-filled from the second pane";
    EXPECT_FALSE(f->FlagAutoRemplissage->isChecked());
    ArreteDispatcheur();
}

} // namespace

namespace {

// Two sites for the real dispatcher in multi-site mode: NORD (127.0.0.2, its recorder gives the
// dispatcher's port) with plan "PLAN 1" {N1}; SUD, the last site, with plans "PLAN 4" {S6} and
// "PLAN 7" {S5}, which the dispatcher numbers 1 and 2. The viewer's table, from the multi-site
// plan file, holds them in another order.
class PlansMultiSites : public Plans_ {
protected:
    PlansMultiSites()
    {
        QUdpSocket essai;
        EXPECT_TRUE(essai.bind(QHostAddress::LocalHost, 0));
        const uint16_t port = essai.localPort();
        essai.close();
        const auto donnees = racine / "DONNEES";
        writeFile(donnees / "sites_v2.ini", "1\r\n10.0.0.9\r\n6000\r\n2\r\nNORD\r\n127.0.0.2\r\n6001\r\n"
                                            "SUD\r\n127.0.0.3\r\n6002\r\n");
        DossierParametres nord, sud;
        nord.enregistreurs = {RecordEnregistreur(port, {1})};
        nord.cameras = {RecordCamera(1, "N1")};
        nord.peripheriques = {RecordPeripherique(9, "PORTE")};
        nord.plans = {RecordPlan(1, {1})};
        sud.enregistreurs = {RecordEnregistreur(PortLibreUdp(), {5, 6})};
        sud.cameras = {RecordCamera(5, "S5"), RecordCamera(6, "S6")};
        sud.peripheriques = {RecordPeripherique(9, "PORTE")};
        sud.plans = {RecordPlan(4, {6}), RecordPlan(7, {5})};
        nord.Ecrit(donnees / "NORD");
        sud.Ecrit(donnees / "SUD");
        Visu().Sites = LitSites(donnees / "sites_v2.ini");
        Visu().Mots.ModeMultiSites = 1;
        Visu().Mots.ModeDebug = 1;
        f->FlagAutoRemplissage->setChecked(false);
        busQt = std::make_unique<zr8::bus::BusQt>(*bus);
        f->ApplicationEvents1->Ecoute(*busQt);
        envoi.connectToHost(QHostAddress::LocalHost, port);
    }
    ~PlansMultiSites() override
    {
        ArreteDispatcheur();
        Visu().Mots.ModeMultiSites = Visu().Mots.ModeDebug = 0;
        Visu().Sites = {};
    }
    static uint16_t PortLibreUdp()
    {
        QUdpSocket s;
        return s.bind(QHostAddress::LocalHost, 0) ? s.localPort() : 0;
    }
    void TablePlansVisu(const std::vector<std::string>& noms)
    {
        NombrePlans = 0;
        for (const std::string& nom : noms)
            std::snprintf(TablePlans[NombrePlans++].NomPlan, 21, "%s", nom.c_str());
    }
    bool Lance()
    {
        LanceDispatcheur(racine.path(), false, true);
        return attend([&] {
            std::error_code e;
            return std::distance(std::filesystem::directory_iterator(racine / "run" / "bus", e),
                                 std::filesystem::directory_iterator()) >= 2;
        });
    }

    std::unique_ptr<zr8::bus::BusQt> busQt;
    QUdpSocket envoi;
};

TEST_F(PlansMultiSites, APlanAlarmBringsUpThePlanOfTheLastSiteByItsLabel)
{
    TablePlansVisu({"PLAN 1", "PLAN 4", "PLAN 7"});
    ASSERT_TRUE(Lance()) << "the dispatcher's endpoint";
    envoi.write(QByteArray("PLAN;ALARME;S5;")); // numbered 2 by the dispatcher, "PLAN 4" in the viewer
    EXPECT_TRUE(attend([&] { return TableVoies[0].AffichePlan == 1 && NombreVoiesMosaique.load() == 6; }));
    EXPECT_STREQ(TableVoies[0].NomCamera, "PLAN 7");
}

TEST_F(PlansMultiSites, APlanMissingFromTheViewersTableShowsNothingAndIsTraced)
{
    TablePlansVisu({"PLAN 1", "PLAN 4"});
    ASSERT_TRUE(Lance()) << "the dispatcher's endpoint";
    envoi.write(QByteArray("PLAN;ALARME;S5;"));
    EXPECT_TRUE(attend([] {
        return readFile(FichierTrace(0)).find("Plan d'alarme 2 \"PLAN 7\" introuvable") != std::string::npos;
    }));
    EXPECT_EQ(TableVoies[0].AffichePlan, 0);
    EXPECT_EQ(NombreVoiesMosaique.load(), 9);
}

} // namespace

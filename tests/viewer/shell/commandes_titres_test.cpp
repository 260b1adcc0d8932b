// The panes' title-bar commands and the PTZ panel on Qt's offscreen platform: the panel's
// buttons pressed and released with the mouse (the requests read back as the transport thread
// would send them), its camera record, its opener and retargeting over a real bus endpoint, the
// recording command, the popup preparation, the title colours, the live photo with an injected
// clock and saver, the playback photo and the maintenance item.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <chrono>
#include <deque>
#include <ctime>
#include <fstream>
#include <new>
#include <thread>

#include "controls/qjv_bouton.h"
#include "fenetre_voies_test.h"
#include "platform/bus/qt/bus_qt.h"
#include "platform/fichier_octets.h"
#include "platform/qt/texte_qt.h"
#include "support/dialogue_modal.h"
#include "support/scripted_messages.h"
#include "viewer/shell/voies/source_photo.h"
#include "support/souris.h"
#include "viewer/shell/voies/cmd_ptz.h"
#include "viewer/live/commandes_enregistreur.h"
#include "viewer/shell/voies/commandes_titres.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/shell/voies/popup_voies.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/alarmes/alarmes_lecteur.h"
#include "viewer/shell/alarmes/couleurs_bandeau.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/langues.h"
#include "viewer/shell/annexes/maintenance_visu.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/historique.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

using namespace zr8::test;

class CommandesTitres_ : public FenetreVoiesTest {
protected:
    CommandesTitres_()
    {
        VoiesEtCameras(9);
        Live().PanneauPTZOuvert = 0;
        Ptz() = EtatPtz{};
        f = &FenetreNeufVoies();
        for (int voie = 0; voie < 9; ++voie)
            TableVoies[static_cast<std::size_t>(voie)].CleCamera = 101 + voie;
    }
    ~CommandesTitres_() override
    {
        if (TCmdPtz* p = f->TitresCommandes->Panneau())
            p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A click on a title-bar icon, sent to the icon itself: the icons sit at the right end of
    // their title bar, which may run past the window.
    void CliqueIcone(const char* racine, int s) { QTest::mouseClick(&Controle(racine, s), Qt::LeftButton, {}, QPoint(2, 2)); }
    QWidget& Controle(const char* racine, int s)
    {
        auto* c = f->ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s));
        EXPECT_TRUE(c) << racine << s;
        return *c;
    }
    // The words the pane's transport thread would send now.
    static std::vector<std::string> Mots(int voie) { return PrendMotsCamera(TableVoies[static_cast<std::size_t>(voie)]); }
    std::string Journal() const { return zr8::readFileBytes(racine / "DONNEES" / "historique.txt").value_or(""); }
    static int Occurrences(const std::string& texte, const std::string& motif)
    {
        int n = 0;
        for (auto i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1))
            ++n;
        return n;
    }
    TCmdPtz& OuvrePanneau(int voie)
    {
        f->TitresCommandes->OpenPtz(voie);
        TCmdPtz* p = f->TitresCommandes->Panneau();
        EXPECT_TRUE(p);
        EXPECT_TRUE(montre(*p));
        return *p;
    }
    // A user without open access whose one camera-right row (key cle) has the given bytes set.
    static void Utilisateur(int32_t cle, std::initializer_list<int> octets) { Utilisateur({{cle, octets}}); }
    // The same with one camera-right row for each camera: its key and the bytes set.
    static void Utilisateur(std::initializer_list<std::pair<int32_t, std::initializer_list<int>>> lignes)
    {
        Droits().AccesLibre = 0;
        auto droits = Droits().FicheUtilisateur.DroitsCameras();
        std::size_t ligne = 0;
        for (const auto& [cle, octets] : lignes) {
            droits.fixeEntier(ligne, 0, cle);
            for (int o : octets)
                droits.fixeOctet(ligne, static_cast<std::size_t>(o), 1);
            ++ligne;
        }
    }
    // A camera record: key, model and preset names "<prefix><n>".
    struct CameraFichier {
        int32_t cle, modele;
        std::string prefixe = "Preset ";
    };
    // cameras_v1.dat with these records, then a short tail.
    void FichierCameras(std::initializer_list<CameraFichier> liste)
    {
        std::ofstream o(racine / "DONNEES" / "cameras_v1.dat", std::ios::binary);
        for (const CameraFichier& f : liste) {
            ParametresCamera c{};
            c.FixeId(f.cle);
            c.FixeIndexModele(f.modele);
            for (std::size_t k = 0; k < ParametresCamera::NbPresets; ++k)
                c.FixeNomPreset(k, f.prefixe + std::to_string(k + 1));
            o.write(reinterpret_cast<const char*>(c.octets()), ParametresCamera::Taille);
        }
        o.write("short", 5);
    }
    // cameras_v1.dat with another camera's record, then this one's with preset names "Preset <n>".
    void FichierCameras(int32_t cle, int32_t modele) { FichierCameras({{cle + 1000, 0, ""}, {cle, modele}}); }
    // The bus of the window heard by the title commands, and a wait for the panel's next title.
    void EcouteBus()
    {
        busQt = std::make_unique<zr8::bus::BusQt>(*bus);
        f->TitresCommandes->Ecoute(*busQt);
    }
    static bool AttendTitre(TCmdPtz& p, const QString& titre)
    {
        for (int i = 0; i < 400 && p.windowTitle() != titre; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return p.windowTitle() == titre;
    }

    ScriptedMessages messages;
    TLecteurPrincipale* f = nullptr;
    std::unique_ptr<zr8::bus::BusQt> busQt;
};

TEST_F(CommandesTitres_, AHeldDirectionQueuesMvtThenStpAlsoWhenReleasedOutsideTheButton)
{
    TCmdPtz& p = OuvrePanneau(4);
    EXPECT_EQ(p.windowTitle(), "CAM5");
    EXPECT_EQ(p.pos(), QPoint(0, 0));
    TQJBouton& droite = *p.QJBouton[29];
    appuie(droite, droite.rect().center());
    EXPECT_EQ(Mots(4), std::vector<std::string>{"MVT;CAM5;X=20;Y=0;H=41;W=1;"});
    relache(droite, {droite.width() + 30, droite.height() + 40}); // outside the button
    EXPECT_EQ(Mots(4), std::vector<std::string>{"STP;CAM5;"});

    // Fast, up-left in the slow group (the window widened), released outside the button.
    p.resize(560, 444);
    p.FlagRapide->setChecked(true);
    TQJBouton& hautGauche = *p.QJBouton[35];
    appuie(hautGauche, {5, 5});
    EXPECT_EQ(Mots(4), std::vector<std::string>{"MVT;CAM5;X=-40;Y=40;H=81;W=81;"});
    relache(hautGauche, {-20, 120});
    EXPECT_EQ(Mots(4), std::vector<std::string>{"STP;CAM5;"});

    // Continuous zoom: pressed, then released.
    appuie(*p.QJBouton[33], {3, 3});
    EXPECT_EQ(TableVoies[4].DemandeZoomContinuPlus, 1);
    relache(*p.QJBouton[33], {3, 3});
    EXPECT_EQ(TableVoies[4].DemandeZoomStop, 1);
}

TEST_F(CommandesTitres_, PresetsGoOrAreStoredAfterTheQuestion)
{
    Lecteur().Enregistreur.FixeJournalPtz(1);
    TCmdPtz& p = OuvrePanneau(2);
    cliqueCentre(*p.QJBouton[7]);
    EXPECT_EQ(TableVoies[2].DemandeGotoPreset, 1);
    EXPECT_EQ(TableVoies[2].Preset, 6);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Occurrences(Journal(), "D\xC3\xA9placement au Preset 7"), 1);
    TableVoies[2].DemandeGotoPreset = 0;

    p.FlagSetPreset->setChecked(true);
    messages.answers = {zr8::ReponseNon};
    cliqueCentre(*p.QJBouton[3]);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, "Voulez-vous modifier la d\xE9" "finition du PRESET 3?");
    EXPECT_EQ(messages.shown[0].titre, "quelvoZR8");
    EXPECT_EQ(TableVoies[2].DemandeSetPreset, 0);
    EXPECT_EQ(TableVoies[2].DemandeGotoPreset, 0);
    EXPECT_EQ(Occurrences(Journal(), "Preset 3"), 0);

    messages.answers = {zr8::ReponseOui};
    cliqueCentre(*p.QJBouton[3]);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[2].texte, "Le PRESET est modifi\xE9");
    EXPECT_EQ(Mots(2), std::vector<std::string>{"SPR;CAM3;2;"});
    EXPECT_EQ(Occurrences(Journal(), "Modification du Preset 3"), 1);
}

TEST_F(CommandesTitres_, CentringSendsTheQuarterPointsOfThePanePicture)
{
    auto* image = f->ZoneVoies->findChild<TImageVoie*>("Image2");
    ASSERT_TRUE(image);
    TCmdPtz& p = OuvrePanneau(1);
    p.resize(560, 444);
    const int w = image->width(), h = image->height();
    ASSERT_GT(w * h, 0);
    cliqueCentre(*p.QJBouton[25]); // down-right
    EXPECT_EQ(TableVoies[1].DemandePtz, 1);
    EXPECT_EQ((std::array{TableVoies[1].PtzX, TableVoies[1].PtzY, TableVoies[1].PtzH, TableVoies[1].PtzW}),
              (std::array{3 * w / 4, 3 * h / 4, h, w}));
    cliqueCentre(*p.QJBouton[18]); // up
    EXPECT_EQ((std::array{TableVoies[1].PtzX, TableVoies[1].PtzY}), (std::array{w / 2, h / 4}));
    cliqueCentre(*p.BoutonZoomMoins);
    EXPECT_EQ(TableVoies[1].DemandeZoomMoins, 1);

    // A target past the mosaic makes every control inert.
    Ptz().VoiePtz = 12;
    cliqueCentre(*p.QJBouton[26]);
    p.Mouvement(DirectionPtz::Haut);
    p.Preset(1);
    EXPECT_EQ(TableVoies[12].DemandeMvt + TableVoies[12].DemandePtz + TableVoies[12].DemandeGotoPreset, 0);
}

TEST_F(CommandesTitres_, TheCameraRecordGivesHintsAndHidesTheDiagonalsOfFourWayModels)
{
    FichierCameras(105, 233);
    Ptz().RondeActive[4] = 1;
    TCmdPtz& p = OuvrePanneau(4);
    EXPECT_EQ(p.QJBouton[1]->toolTip(), "Preset 1");
    EXPECT_EQ(p.QJBouton[16]->toolTip(), "Preset 16");
    for (int n : {21, 27, 30, 32})
        EXPECT_TRUE(p.QJBouton[n]->isHidden()) << n;
    for (int n : {26, 28, 29, 31, 35, 37})
        EXPECT_FALSE(p.QJBouton[n]->isHidden()) << n;
    EXPECT_TRUE(p.FlagPlanningRondes->isChecked());

    // Unticking the patrol schedule asks for it off.
    p.FlagPlanningRondes->click();
    EXPECT_EQ(Ptz().RondeActive[4], 0);
    EXPECT_EQ(TableVoies[4].DemandeRonde, 1);
    EXPECT_EQ(TableVoies[4].Ronde, 0);
}

TEST_F(CommandesTitres_, InMultiSiteModeAllButtonsShowAndNoHintIsSet)
{
    FichierCameras(105, 233);
    Visu().Mots.ModeMultiSites = 1;
    TCmdPtz& p = OuvrePanneau(4);
    for (int n : {21, 27, 30, 32})
        EXPECT_FALSE(p.QJBouton[n]->isHidden()) << n;
    EXPECT_TRUE(p.QJBouton[1]->toolTip().isEmpty());
}

TEST_F(CommandesTitres_, ASecondOpenOnlyRetargetsThePanelThroughOneBroadcast)
{
    zr8::bus::Options options;
    options.folder = racine / "run" / "bus";
    zr8::bus::Bus ecoute({}, options);
    const zr8::bus::MessageId nouvelIndice = ecoute.registerName("QuelvoZr8WM_NEW_INDICE_PTZ");
    ASSERT_TRUE(ecoute.openEndpoint());
    zr8::bus::BusQt busQt(*bus);
    f->TitresCommandes->Ecoute(busQt);

    CliqueIcone("P", 3);
    TCmdPtz* premier = f->TitresCommandes->Panneau();
    ASSERT_TRUE(premier);
    EXPECT_EQ(premier->windowTitle(), "CAM3");
    EXPECT_EQ(Live().PanneauPTZOuvert, 1);
    CliqueIcone("P", 6);
    EXPECT_EQ(f->TitresCommandes->Panneau(), premier);
    EXPECT_EQ(Ptz().VoiePtz, 5);

    int recus = 0;
    for (int i = 0; i < 100; ++i) {
        while (auto m = ecoute.take())
            recus += m->id == nouvelIndice ? 1 : 0;
        QCoreApplication::processEvents();
        if (recus && premier->windowTitle() == "CAM6")
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(recus, 1);
    EXPECT_EQ(premier->windowTitle(), "CAM6");

    // The close message closes it; the next open creates a new one.
    bus->post(Visu().Messages[MessageZr8::FERME_PTZ], 0, 0);
    for (int i = 0; i < 100 && Live().PanneauPTZOuvert; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Live().PanneauPTZOuvert, 0);
}

TEST_F(CommandesTitres_, RightsDecideThePanelAndTheChoiceToStorePresets)
{
    Utilisateur(103, {6});
    f->TitresCommandes->OpenPtz(2);
    TCmdPtz* p = f->TitresCommandes->Panneau();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->FlagSetPreset->isEnabled());
    EXPECT_TRUE(p->FlagGetPreset->isChecked());
    p->close();

    Utilisateur(103, {6, 9});
    f->TitresCommandes->OpenPtz(2);
    ASSERT_TRUE(f->TitresCommandes->Panneau());
    EXPECT_TRUE(f->TitresCommandes->Panneau()->FlagSetPreset->isEnabled());
    f->TitresCommandes->Panneau()->close();

    // No PTZ right on the camera: no panel, silently.
    Droits().FicheUtilisateur = {};
    Utilisateur(103, {9});
    f->TitresCommandes->OpenPtz(2);
    EXPECT_EQ(Live().PanneauPTZOuvert, 0);
    EXPECT_TRUE(messages.shown.empty());
}

// Re-aimed at another pane, the open panel is that camera's: its rights, hints, diagonals and
// patrol box, none of the first camera's left. And the requests ask the rights on the camera the
// pane shows when they are made, whatever the panel still allows.
TEST_F(CommandesTitres_, AReaimedPanelTakesTheNewCameraAndItsRequestsAskTheRightsOfThePanesCamera)
{
    EcouteBus();
    Utilisateur({{103, {6, 9}}, {106, {6}}, {107, {6}}});
    FichierCameras({{103, 233, "Porte "}, {107, 0, "Quai "}});
    Ptz().RondeActive[2] = 1;
    TCmdPtz& p = OuvrePanneau(2);
    EXPECT_TRUE(p.FlagSetPreset->isEnabled());
    EXPECT_EQ(p.QJBouton[1]->toolTip(), "Porte 1");
    EXPECT_TRUE(p.QJBouton[21]->isHidden());
    EXPECT_TRUE(p.FlagPlanningRondes->isChecked());
    p.FlagSetPreset->setChecked(true);

    struct Cas {
        int voie;
        const char* titre;
        const char* indice; // preset 1's hint
    } cas[] = {{5, "CAM6", ""}, {6, "CAM7", "Quai 1"}};
    for (const Cas& c : cas) {
        f->TitresCommandes->OpenPtz(c.voie);
        ASSERT_TRUE(AttendTitre(p, c.titre)) << c.titre;
        EXPECT_EQ(f->TitresCommandes->Panneau(), &p);
        EXPECT_FALSE(p.FlagSetPreset->isEnabled()) << c.titre;
        EXPECT_TRUE(p.FlagGetPreset->isChecked()) << c.titre;
        EXPECT_EQ(p.QJBouton[1]->toolTip(), c.indice) << c.titre;
        for (int n : {21, 27, 30, 32})
            EXPECT_FALSE(p.QJBouton[n]->isHidden()) << c.titre << " " << n;
        EXPECT_FALSE(p.FlagPlanningRondes->isChecked()) << c.titre;
    }

    // "Définir" chosen anyway: refused before the question, nothing queued.
    p.FlagSetPreset->setChecked(true);
    p.Preset(3);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(TableVoies[6].DemandeSetPreset + TableVoies[6].DemandeGotoPreset, 0);
    EXPECT_TRUE(Mots(6).empty());

    // The pane given a camera the user has no PTZ right on: no move, preset, zoom or patrol goes.
    TableVoies[6].CleCamera = 108;
    p.FlagGetPreset->setChecked(true);
    p.Preset(2);
    p.Mouvement(DirectionPtz::Haut);
    p.Centrage(DirectionPtz::Haut);
    p.ZoomPas(true);
    p.ZoomContinu(true);
    p.FlagPlanningRondes->click();
    EXPECT_FALSE(p.FlagPlanningRondes->isChecked());
    EXPECT_EQ(Ptz().RondeActive[6], 0);
    EXPECT_TRUE(Mots(6).empty());
    // Back on its camera, the pane's requests go again.
    TableVoies[6].CleCamera = 107;
    p.Preset(2);
    EXPECT_EQ(Mots(6), std::vector<std::string>{"GPR;CAM7;1;"});
}

TEST_F(CommandesTitres_, NoRecWithTheRightQueuesOneStartAndOneJournalLine)
{
    TableVoies[2].EnregistrementCoupe = 1;
    CliqueIcone("NoRec", 3);
    EXPECT_EQ(TableVoies[2].EnregistrementLance, 0) << "marked once the word is sent";
    EXPECT_EQ(TableVoies[2].EnregistrementCoupe, 0);
    EXPECT_EQ(Mots(2), std::vector<std::string>{"ENR;CAM3;OUI;"});
    EXPECT_EQ(Mots(2), std::vector<std::string>{});
    EXPECT_EQ(Occurrences(Journal(), "D\xC3\xA9" "but"), 1);
    EXPECT_EQ(Occurrences(Journal(), "Commande d'enregistrement"), 1);

    f->TitresCommandes->CommandeEnregistrementVoie(2, false);
    EXPECT_EQ(Mots(2), std::vector<std::string>{"ENR;CAM3;NON;"});
    EXPECT_EQ(TableVoies[2].EnregistrementCoupe, 1);
    EXPECT_EQ(Occurrences(Journal(), "Fin"), 1);

    // Without the right (the row has only the PTZ byte): nothing queued, nothing written.
    Utilisateur(103, {6});
    const std::string avant = Journal();
    CliqueIcone("NoRec", 3);
    EXPECT_EQ(Mots(2), std::vector<std::string>{});
    EXPECT_EQ(TableVoies[2].EnregistrementLance, 0);
    EXPECT_EQ(Journal(), avant);
}

TEST_F(CommandesTitres_, SoundIconsSwitchThePaneOfTheirNumber)
{
    TableVoies[1].SonAutorise = 1;
    Controle("NoSon", 2).show();
    CliqueIcone("NoSon", 2);
    EXPECT_EQ(TableVoies[1].SonActif, 1);
    EXPECT_FALSE(Controle("Son", 2).isHidden());
    EXPECT_TRUE(Controle("NoSon", 2).isHidden());
    CliqueIcone("Son", 2);
    EXPECT_EQ(TableVoies[1].SonActif, 0);
}

TEST_F(CommandesTitres_, PopupItemsArePreparedAtEachPress)
{
    std::string t135, t161;
    ASSERT_EQ(TexteLangue(135, t135), 0);
    ASSERT_EQ(TexteLangue(161, t161), 0);
    auto* qualite = f->findChild<QAction*>("MenuQualitOptimale");
    ASSERT_TRUE(qualite);
    TableVoies[0].SonAutorise = 0;
    TableVoies[0].CarteSD = 1;
    f->Souris->EnfoncementSourisVoie(1, 0, 5, 5);
    EXPECT_EQ(qualite->text(), zr8::versQString(t161));
    EXPECT_FALSE(f->MenuParler->isEnabled());
    EXPECT_TRUE(f->findChild<QAction*>("MenuCarteSD")->isEnabled());
    f->MenuParler->setCheckable(true);
    f->MenuParler->setChecked(true); // a talk-back runs
    f->Souris->EnfoncementSourisVoie(1, 0, 5, 5);
    EXPECT_TRUE(f->MenuParler->isEnabled());

    ChoisitMosaique(5, 0, 0); // one pane
    f->Souris->EnfoncementSourisVoie(1, 0, 5, 5);
    EXPECT_EQ(qualite->text(), zr8::versQString(t135));
}

TEST_F(CommandesTitres_, AnExternalAlarmColourIsKeptWhateverTheState)
{
    auto* titre = f->ZoneVoies->findChild<QLabel*>("Titre2");
    ASSERT_TRUE(titre);
    BandeauxVisu().NbCouleursBandeau[1] = 1;
    BandeauxVisu().CouleursBandeau[1][0] = 0x00FF00; // green, 0x00BBGGRR
    for (int etat : {0, 1, 2, 3}) {
        f->ApplicationEvents1->Alarmes->ColoreTitreVoie(1, etat);
        EXPECT_EQ(titre->palette().color(QPalette::Window), QColor(0, 255, 0)) << etat;
    }
    BandeauxVisu() = CouleursBandeauVoies{};
    f->ApplicationEvents1->Alarmes->ColoreTitreVoie(1, 1);
    EXPECT_EQ(titre->palette().color(QPalette::Window), zr8::versQColor(LookVisu().CouleurAlarme));
    EXPECT_FALSE(f->ZoneVoies->findChild<QWidget*>("Alarme2")->isHidden());
    f->ApplicationEvents1->Alarmes->ColoreTitreVoie(1, 0);
    EXPECT_TRUE(f->ZoneVoies->findChild<QWidget*>("Alarme2")->isHidden());
}

TEST_F(CommandesTitres_, ALivePhotoIsNamedFromTheCameraAndTheClockAndJournalled)
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    const int64_t secondes = std::mktime(&t);
    Droits().Maintenant = [secondes] { return secondes; };
    std::vector<std::string> noms;
    std::vector<int> enCours;
    // The operator cancels the first (nothing saved, nothing journalled) and saves the second.
    std::deque<bool> sauvees{false, true};
    f->TitresCommandes->Options.SauvePhoto = [&](const std::string& nom, bool) {
        noms.push_back(nom);
        enCours.push_back(f->TitresCommandes->PhotoEnCours);
        const bool sauvee = sauvees.front();
        sauvees.pop_front();
        return sauvee;
    };
    std::snprintf(TableVoies[2].NomCamera, sizeof TableVoies[2].NomCamera, "Entree");
    CliqueIcone("Photo", 3);
    EXPECT_EQ(Occurrences(Journal(), "Enregistrement Photo Monitoring"), 0);
    std::snprintf(TableVoies[2].NomCamera, sizeof TableVoies[2].NomCamera, "../x");
    f->TitresCommandes->PrendPhotoVoie(2);
    const std::string photos = Visu().Dossiers.DossierPhotos.string();
    EXPECT_EQ(noms, (std::vector<std::string>{photos + "/Entree 05-03-2024 14-07-09.jpg",
                                              photos + "/.._x 05-03-2024 14-07-09.jpg"}));
    EXPECT_TRUE(photos.ends_with("PHOTOS"));
    EXPECT_EQ(enCours, (std::vector<int>{1, 1}));
    EXPECT_EQ(f->TitresCommandes->PhotoEnCours, 0);
    EXPECT_EQ(Occurrences(Journal(), "Enregistrement Photo Monitoring"), 1);
    EXPECT_EQ(Occurrences(Journal(), "../x"), 1);

    // The keypad's photo is a saved one in playback too, under the name as it stands.
    Lecteur().ModeLive = 0;
    f->TitresCommandes->PhotoClavier = 1;
    bool clavier = false;
    f->TitresCommandes->Options.SauvePhoto = [&](const std::string& nom, bool c) {
        noms.push_back(nom);
        clavier = c;
        return true;
    };
    f->TitresCommandes->PrendPhotoVoie(2);
    f->TitresCommandes->PhotoClavier = 0;
    Lecteur().ModeLive = 1;
    EXPECT_EQ(noms.size(), 3u);
    EXPECT_TRUE(clavier);
    EXPECT_EQ(Occurrences(Journal(), "Enregistrement Photo Monitoring"), 2);

    // A refused right: no save, no journal line.
    Utilisateur(103, {6});
    f->TitresCommandes->PrendPhotoVoie(2);
    EXPECT_EQ(noms.size(), 3u);
    EXPECT_EQ(Occurrences(Journal(), "Enregistrement Photo Monitoring"), 2);
}

TEST_F(CommandesTitres_, WithoutASaverTheLivePhotoIsWrittenAsAJpeg)
{
    std::filesystem::create_directories(Visu().Dossiers.DossierPhotos);
    auto* image = f->ZoneVoies->findChild<TImageVoie*>("Image1");
    QImage rouge(64, 48, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    image->SetPicture(rouge, rouge.size()); // as a stream's picture
    f->TitresCommandes->PrendPhotoVoie(0);
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(Visu().Dossiers.DossierPhotos)) {
        ++n;
        EXPECT_TRUE(e.path().filename().string().starts_with("CAM1 "));
        const auto octets = zr8::readFileBytes(e.path());
        ASSERT_TRUE(octets);
        QImage lue;
        ASSERT_TRUE(lue.loadFromData(QByteArray(octets->data(), static_cast<qsizetype>(octets->size())), "JPG"));
        EXPECT_EQ(lue.size(), image->size()) << "a picture no decoder gave: as the pane shows it";
    }
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Occurrences(Journal(), "Enregistrement Photo Monitoring"), 1);
}

TEST_F(CommandesTitres_, PlaybackPhotoTakesThePanelSnapshotForRecordedH264AndThePictureOtherwise)
{
    TPhotoMagneto photo;
    f->Formes.Photo = &photo;
    Lecteur().ModeLive = 0;
    Visu().Mots.ModeDirectX = 1;
    auto* image = f->ZoneVoies->findChild<TImageVoie*>("Image1");
    auto* panneau = f->ZoneVoies->findChild<TQJDirectX2*>("QJDirectXH264_1");
    ASSERT_TRUE(image && panneau);
    QImage rouge(32, 24, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    image->SetPicture(rouge, rouge.size()); // as a stream's picture
    image->show();
    panneau->resize(70, 50);
    TableVoies[0].EmplacementAffichage = 0;

    // Playback shows the recorded stream: its codec chooses the source. The panel has shown no
    // picture: the window stays hidden and a box says so.
    TableVoies[0].CodecEnregistre = 2;
    TableVoies[0].FluxJpeg = 0;
    Graphes().GrapheCree[0] = 1;
    messages.shown.clear();
    f->TitresCommandes->PrendPhotoVoie(0);
    Graphes().GrapheCree[0] = 0;
    EXPECT_FALSE(photo.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, TextePasDImage(TableVoies[0].NomCamera));

    TableVoies[0].CodecEnregistre = 1;
    f->TitresCommandes->PrendPhotoVoie(0);
    EXPECT_TRUE(photo.isVisible());
    EXPECT_EQ(photo.Image1->pixmap().size(), image->size()) << "a picture no decoder gave: as the pane shows it";
    EXPECT_EQ(photo.Image1->pixmap().toImage().pixelColor(3, 3), QColor(Qt::red));

    // A hidden pane picture leaves the window hidden; nothing is journalled in playback.
    image->hide();
    f->TitresCommandes->PrendPhotoVoie(0);
    EXPECT_FALSE(photo.isVisible());
    EXPECT_EQ(Occurrences(Journal(), "Photo"), 0);
    f->Formes.Photo = nullptr;
}

TEST_F(CommandesTitres_, TheMaintenanceItemShowsTheWindowModally)
{
    QAction* item = f->PopupMenu1->findChild<QAction*>("Maintenance1");
    ASSERT_TRUE(item);
    bool vue = false;
    pendantDialogue<TDMaintenanceVisu>([&](TDMaintenanceVisu& d) { vue = d.isModal() && d.parent() == f; });
    item->trigger();
    EXPECT_TRUE(vue);
}

} // namespace

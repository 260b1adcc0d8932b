// Writes screenshots (PNG) of the settings window into the folder given: the window logged on
// to the demo configuration, on Qt's offscreen platform, one picture per registered shot.
// A shot selects a tree node (object, id, property) of the demo's records as the demo writes
// them, pictures a dialog as a page's button opens it, or shows a dialog over the window with the
// demo's values; it changes no record itself (what a user types into a dialog apart).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/process.h"
#include "platform/qt/fil_principal_qt.h"
#include "services/recorder/configuration_demo.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/sons/form_msg_audio.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/monitoring/form_monitoring.h"
#include "zozivezo/pages/recorder/form_record.h"
#include "zozivezo/pages/recorder/form_record_voies.h"
#include "tools/zozivezo/apercu_cam1.h"
#include "tools/zozivezo/captures_pages.h"
#include "tools/zozivezo/programme_captures.h"
#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/camera_apercu.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/form_reglage.h"
#include "tools/zozivezo/capture_menu_fichier.h"
#include "tools/zozivezo/capture_menu_principal.h"
#include "zozivezo/window/utilisateur/form_utilisateur.h"
#include "zozivezo/pages/caisse/form_caisse.h"
#include "zozivezo/pages/plaque/form_plaque.h"
#include "zozivezo/pages/points/form_acces.h"
#include "zozivezo/pages/points/form_mesures.h"
#include "zozivezo/pages/storage/form_stockage.h"
#include "zozivezo/pages/holidays/form_ferie.h"
#include "zozivezo/pages/planning/form_planning.h"
#include "zozivezo/pages/ptz/form_planning_ptz.h"
#include "zozivezo/pages/ptz/form_ronde.h"
#include "zozivezo/pages/analyse/form_sensor.h"
#include "zozivezo/pages/analyse/form_tracking.h"
#include "zozivezo/pages/lecture_plaques/form_plaques.h"
#include "zozivezo/pages/analyse/form_objet.h"
#include "zozivezo/pages/analyse/form_circulation.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/alarms/form_destinataire.h"
#include "zozivezo/pages/alarms/form_envoi_alarme.h"
#include "zozivezo/pages/alarms/d_test_mails.h"
#include "zozivezo/pages/alarms/form_envoi_alarme_gene.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "tools/zozivezo/capture_plans.h"
#include "zozivezo/pages/outputs/form_telecommande.h"
#include "tools/zozivezo/capture_recherche_cameras.h"
#include "tools/zozivezo/capture_dialogues.h"
#include "zozivezo/pages/dialogs/form_dupliquer.h"
#include "tools/zozivezo/capture_dialogue_ouvert.h"
#include "tools/zozivezo/capture_questions.h"
#include "zozivezo/pages/d_rectangle.h"
#include "zozivezo/pages/rectangle2.h"
#include "zozivezo/pages/sons/d_libelles_es.h"
#include "zozivezo/pages/backup/form_backup.h"
#include "zozivezo/window/hote_fiches.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

struct PriseDeVue {
    const char* fichier;
    // The node to select (empty object: none), or a widget to picture instead of the window.
    std::string objet;
    int id = 0;
    std::string propriete;
    std::function<QWidget*(TFormReglage&)> dialogue;
    int langue = 0; // a language of the Langue menu chosen first (1 French, 2 English), 0 none
    bool image = false; // taken once the page shows its camera's live picture
    // A shot that saves its picture itself (a dialog the page opens), into the pictures' folder.
    std::function<bool(TFormReglage&, const fs::path&)> prise;
};

// The demo's PTZ camera: the one that can be steered (loaded from a root, the tables hold the
// cameras in the order of their labels, not the demo's).
ParametresCamera& CameraPtz()
{
    TablesParametres& t = Tables();
    for (int32_t i = 0; i < t.NbCameras; ++i)
        if (t.ParametresCameras[std::size_t(i)].Pilotable())
            return t.ParametresCameras[std::size_t(i)];
    return t.ParametresCameras[std::size_t(CameraDemoPtz)];
}

// How many of the n x n points sampled inside the label's picture pass `test`; -1 without a picture.
int PointsImage(const QLabel* image, int n, bool (*test)(const QColor&))
{
    if (!image || image->pixmap().isNull())
        return -1;
    const QImage vue = image->pixmap().toImage();
    int points = 0;
    for (int y = 1; y < n; ++y)
        for (int x = 1; x < n; ++x)
            points += test(vue.pixelColor(vue.width() * x / n, vue.height() * y / n));
    return points;
}

// Colour bars over most of the picture (a placeholder or a black frame has none).
bool BarresCouleur(const QLabel* image)
{
    return PointsImage(image, 10, [](const QColor& c) { return c.hsvSaturation() > 80 && c.value() > 60; }) > 27;
}

// The analysis feedback "ImageFeedback" shows the moving part of the picture: the detector
// blackens what did not move, so a feedback with no moving part stays black.
bool RetourAnalyse(const QLabel* retour)
{
    return PointsImage(retour, 40, [](const QColor& c) { return c.value() > 40; }) > 8;
}

// Waits (at most 90 s, on a loaded machine too) until the shown page's preview "Image" holds
// the test picture and, on a page with an analysis feedback, the feedback a moving part.
bool AttendImage(TFormReglage& fenetre)
{
    const auto montre = [&fenetre] {
        const FicheReglage* page = fenetre.Hote->FicheCourante();
        if (!page || !BarresCouleur(page->findChild<QLabel*>("Image")))
            return false;
        // The tracking page runs no motion pass: its analysed picture stays black.
        const QLabel* retour = page->findChild<QLabel*>("ImageFeedback");
        return !retour || !retour->isVisibleTo(page) || dynamic_cast<const TFormTracking*>(page) ||
               RetourAnalyse(retour);
    };
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!montre() && std::chrono::steady_clock::now() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!montre())
        std::fprintf(stderr, "the page shows no live picture, or its analysis no moving part\n");
    return montre();
}

// The page of class `classe` once the window shows the node (object, id, property).
template <class Page> Page* OuvrePage(TFormReglage& fenetre, const std::string& objet, int32_t id, const std::string& propriete)
{
    fenetre.RafraichitArbre(objet, id, propriete);
    QCoreApplication::processEvents();
    return dynamic_cast<Page*>(fenetre.Hote->FicheCourante());
}

// The demo's first monitoring screen, its page opened.
QWidget* VueMonitoring(TFormReglage& fenetre)
{
    const ParametresMonitoring& m = Tables().ParametresMonitorings[0];
    const std::string id = std::to_string(m.Id()) + "\t" + std::to_string(m.Ecran(0).Id());
    fenetre.RafraichitArbrePropriete("MONITORING", id, "ECRAN");
    return &fenetre;
}

// The channel picker and the plan picker that the monitoring page opens for the second pane of
// the demo's first screen (the pane chosen, as a click on it chooses it).
bool PrendSelecteurMonitoring(TFormReglage& fenetre, const fs::path& fichier, void (TFormMonitoring::*choisit)(),
                              void (*saisie)(QDialog&))
{
    VueMonitoring(fenetre);
    auto* page = dynamic_cast<TFormMonitoring*>(fenetre.Hote->FicheCourante());
    if (!page)
        return false;
    page->CaseSelectionnee = 1;
    return PrendDialogueOuvert(fichier, [page, choisit] { (page->*choisit)(); }, saisie);
}

bool PrendListeCameras(TFormReglage& fenetre, const fs::path& dossier)
{
    return PrendSelecteurMonitoring(fenetre, dossier / "liste_cameras.png", &TFormMonitoring::ChoisitCameraCase, SaisieListeCams);
}

bool PrendListePlans(TFormReglage& fenetre, const fs::path& dossier)
{
    return PrendSelecteurMonitoring(fenetre, dossier / "liste_plans.png", &TFormMonitoring::ChoisitPlanCase, SaisieListePlans);
}

// The demo has no users: the user page of the one that "Ajouter utilisateur" makes, as a user
// adds it; the first user already has every camera.
QWidget* VueUtilisateur(TFormReglage& fenetre)
{
    fenetre.AjouteUtilisateur();
    const TablesParametres& t = Tables();
    if (t.NbUtilisateurs < 1)
        return nullptr;
    if (!OuvrePage<TFormUtilisateur>(fenetre, "UTILISATEUR", t.ParametresUtilisateurs[std::size_t(t.NbUtilisateurs - 1)].Id(), "SETUP"))
        return nullptr;
    return &fenetre;
}

// CAM1's page with the channel list of its "..." button open over it, the fourth channel
// chosen: the window and the popup drawn into one picture, the popup where it opened.
QWidget* VueVoieCamera(TFormReglage& fenetre)
{
    auto* page = OuvrePage<TFormCamera>(fenetre, "CAMERA", ApercuCam1::IdCam1, "SETUP");
    if (!page || !AttendImage(fenetre))
        return nullptr;
    QPixmap vue;
    FixeExecuteurModal([&](ClasseFiche, QDialog& dialogue) {
        dialogue.show();
        if (auto* liste = dynamic_cast<TFormListe*>(&dialogue))
            liste->ListBoxElts->setCurrentRow(3);
        QCoreApplication::processEvents();
        vue = fenetre.grab();
        QPainter peintre(&vue);
        peintre.drawPixmap(fenetre.mapFromGlobal(dialogue.mapToGlobal(QPoint(0, 0))), dialogue.grab());
        dialogue.hide();
        return int(QDialog::Rejected);
    });
    page->BtnSelVoieClick();
    FixeExecuteurModal([](ClasseFiche, QDialog&) { return 0; });
    auto* image = new QLabel;
    image->setPixmap(vue);
    image->resize(vue.size());
    return vue.isNull() ? (delete image, nullptr) : image;
}

// CAM1's suspect-object page once "Nouvelle référence" has taken the reference picture from the
// live picture, as a user's click does.
QWidget* VueObjet(TFormReglage& fenetre)
{
    auto* page = OuvrePage<TFormObjet>(fenetre, "CAMERA", ApercuCam1::IdCam1, "OBJET");
    if (!page || !AttendImage(fenetre))
        return nullptr;
    page->BtnImageRefClick();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (page->ImageReference->pixmap().isNull() && std::chrono::steady_clock::now() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (page->ImageReference->pixmap().isNull())
        std::fprintf(stderr, "objet.png: no reference picture was taken\n");
    return page->ImageReference->pixmap().isNull() ? nullptr : &fenetre;
}

// The schedule page of CAM2 with "Non surveillé" held: set quarters white, empty ones blue.
QWidget* VuePlanningLacunes(TFormReglage& fenetre)
{
    if (auto* page = OuvrePage<TFormPlanning>(fenetre, "CAMERA", 2, "PLANNING"))
        page->BtnCheckMouseDown();
    return &fenetre;
}

// The demo's transmitter page on its "Messagerie" tab.
TFormEnvoiAlarmeGene* PageMessagerie(TFormReglage& fenetre)
{
    auto* page = OuvrePage<TFormEnvoiAlarmeGene>(fenetre, "ENVOIALARME", Tables().ParametresTransmetteurs[0].Id(), "TRANSMETTEUR");
    if (page)
        page->Onglet->setCurrentWidget(page->PageMessagerie);
    return page;
}

QWidget* VueTransmetteur(TFormReglage& fenetre) { return PageMessagerie(fenetre) ? &fenetre : nullptr; }

// The test-mail dialog that "Test Mails" opens on the transmitter page, a recipient typed.
bool PrendTestMails(TFormReglage& fenetre, const fs::path& dossier)
{
    TFormEnvoiAlarmeGene* page = PageMessagerie(fenetre);
    return page && PrendDialogueOuvert(dossier / "test_mails.png", [page] { page->BoutonTestMailClick(); },
                                       [](QDialog& d) {
                                           if (auto* dialogue = dynamic_cast<TDTestMails*>(&d))
                                               dialogue->EditSmtpExpeEmail->setText("technicien@example.org");
                                       });
}

// The sound picker that the "..." of "Alarme vidéo" opens on the transmitter page, on the demo's
// messages folder, then the new message's dialog that its "Ajouter" opens, a name typed.
bool PrendListeFichiers(TFormReglage& fenetre, const fs::path& dossier)
{
    TFormEnvoiAlarmeGene* page = PageMessagerie(fenetre);
    const auto ajoute = [](QDialog& d) {
        if (auto* liste = dynamic_cast<TFormListeFic*>(&d))
            liste->BtnAjoutClick();
    };
    const auto nomme = [](QDialog& d) {
        if (auto* message = dynamic_cast<TFormMsgAudio*>(&d))
            message->EditNomFichier->setText("accueil visiteurs");
    };
    return page && PrendDialoguesOuverts([page] { page->BtnDecrocheMsgInviteClick(page->BtnMsgAudioAlarme); },
                                         {{dossier / "liste_fichiers.png", {}, ajoute}, {dossier / "message_audio.png", nomme, {}}});
}

// The turret dialog of the demo's PTZ camera, from its camera page.
bool PrendTourelle(TFormReglage& fenetre, const fs::path& dossier)
{
    auto* page = OuvrePage<TFormCamera>(fenetre, "CAMERA", CameraPtz().Id(), "SETUP");
    return page && PrendDialogueOuvert(dossier / "tourelle.png", [page] { page->BtnTourelleClick(); });
}

// The list of cameras that "Ajout" of the demo's alarm rule opens, two of them chosen.
bool PrendListe(TFormReglage& fenetre, const fs::path& dossier)
{
    auto* page = OuvrePage<TFormEnvoiAlarme>(fenetre, "ENVOIALARME", Tables().ParametresAlarmes[0].Id(), "ACTION");
    return page && PrendDialogueOuvert(dossier / "liste.png", [page] { page->BtnCamAjtClick(); }, SaisieListe);
}

// The labels dialog of the demo's device, from its page, with the labels the demo gives it.
bool PrendLibellesES(TFormReglage& fenetre, const fs::path& dossier)
{
    auto* page = OuvrePage<TFormPeriphIO>(fenetre, "PERIPHERIQUE", Tables().ParametresPeripheriques[0].Id(), "SETUP");
    return page && PrendDialogueOuvert(dossier / "libelles_es.png", [page] { page->BoutonLibESClick(); });
}

bool PrendRecherche(TFormReglage& fenetre, const fs::path& dossier) { return PrendRechercheCameras(fenetre, dossier); }

// The copies' count that "Dupliquer caméra" asks for CAM1, three typed.
bool PrendDuplication(TFormReglage& fenetre, const fs::path& dossier)
{
    fenetre.RafraichitArbre("CAMERA", ApercuCam1::IdCam1, "SETUP");
    return PrendDialogueOuvert(dossier / "duplication.png", [&fenetre] { fenetre.DupliqueCamera(); },
                               [](QDialog& d) {
                                   if (auto* dialogue = dynamic_cast<TFormDupliquer*>(&d))
                                       dialogue->UpDownDuplicata->setValue(3);
                               });
}

// "?" > "A propos".
bool PrendAPropos(TFormReglage& fenetre, const fs::path& dossier)
{
    return PrendDialogueOuvert(dossier / "a_propos.png", [&fenetre] { fenetre.MenuAideVersionClick(); });
}

// CAM1's page with the live picture of the demo MJPEG camera on loopback, taken once the rate
// shows; the preview pipeline runs as the program starts it.
bool captureApercu(TFormReglage& fenetre, const QDir& dossier)
{
    constexpr int IdCam1 = ApercuCam1::IdCam1;
    const ApercuCam1 apercu("camera_apercu.png");
    if (!apercu.Pret())
        return false;
    // French texts, in the window of the other shots.
    fenetre.MenuLangClick(1);
    fenetre.resize(TailleFenetreCaptures);
    fenetre.RafraichitArbre("CAMERA", IdCam1, "SETUP");
    auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto debitAffiche = [page] { return page && page->LabelStatVitesse->text().trimmed().section(' ', 0, 0).toInt() > 0; };
    while (!debitAffiche() && std::chrono::steady_clock::now() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The page scrolled down to its live picture, under the fields.
    if (page)
        for (QScrollArea* zone : page->findChildren<QScrollArea*>())
            if (zone->isAncestorOf(page->PanelCamera))
                zone->ensureWidgetVisible(page->PanelCamera, 0, 0);
    QCoreApplication::processEvents();
    const QString chemin = dossier.filePath("camera_apercu.png");
    if (!debitAffiche()) {
        std::fprintf(stderr, "no live picture: cannot write %s\n", qPrintable(chemin));
        return false;
    }
    return zr8::test::SauveFenetreVerifiee(fenetre, chemin.toStdString());
}

// The registered shots, on the demo's records as the demo writes them (ids 1: the first record
// of each table; CAM<n> has id n).
const std::vector<PriseDeVue>& prises()
{
    const int ptz = CameraDemoPtz + 1;
    static const std::vector<PriseDeVue> liste = {
        {"fenetre_principale.png", "", 0, "", nullptr},
        // "Quitter" before any change: two answers.
        {"question_deux_boutons.png", {}, 0, {}, nullptr, 0, false,
         [](TFormReglage&, const fs::path& d) { return PrendQuestionQuitter(d / "question_deux_boutons.png"); }},
        {"arbre.png", "CAMERA", 1, "SETUP", nullptr, 0, true},
        {"camera.png", "CAMERA", 2, "SETUP", nullptr, 0, true},
        {"camera_h264.png", "CAMERA", 1, "SETUP", nullptr, 0, true},
        // Before any change (its mark beside "Alarmes") and before the user is added, as the
        // other camera pages.
        {"camera_apercu.png", {}, 0, {}, nullptr, 0, false,
         [](TFormReglage& f, const fs::path& d) { return captureApercu(f, QDir(QString::fromStdString(d.string()))); }},
        {"tourelle.png", {}, 0, {}, nullptr, 0, false, PrendTourelle},
        {"enregistreur.png", "RECORDER", 1, "SETUP", nullptr},
        {"voies.png", "RECORDER", 1, "VOIES", nullptr},
        {"liste_cameras.png", {}, 0, {}, nullptr, 0, false, PrendListeCameras},
        {"liste.png", {}, 0, {}, nullptr, 0, false, PrendListe},
        {"liste_plans.png", {}, 0, {}, nullptr, 0, false, PrendListePlans},
        {"monitoring.png", {}, 0, {}, VueMonitoring},
        {"caisse.png", "CAISSE", 1, "SETUP", nullptr},
        {"plaque.png", "BDD_PLAQUE", 1, "SETUP", nullptr},
        {"camera_voie.png", {}, 0, {}, VueVoieCamera, 0, true},
        {"fenetre_principale_en.png", "CAMERA", 1, "SETUP", nullptr, 2, true},
        {"stockage.png", "RECORDER", 1, "STOCKAGE", nullptr, 1},
        {"feries.png", "FERIE", 0, "SETUP", nullptr},
        {"planning.png", "CAMERA", 2, "PLANNING", nullptr},
        {"planning_lacunes.png", {}, 0, {}, VuePlanningLacunes},
        {"sensor.png", "CAMERA", 1, "SENSOR", nullptr, 0, true},
        {"tracking.png", "CAMERA", ptz, "TRACKING", nullptr, 0, true},
        {"lecture_plaques.png", "CAMERA", 1, "LEC_PLAQUE", nullptr, 0, true},
        {"peripherique.png", "PERIPHERIQUE", 1, "SETUP", nullptr},
        {"libelles_es.png", {}, 0, {}, nullptr, 0, false, PrendLibellesES},
        {"menu_fichier.png", {}, 0, {}, VueMenuFichier},
        {"destinataire.png", "ENVOIALARME", 1, "DESTINATAIRE", nullptr},
        {"regle_alarme.png", "ENVOIALARME", 1, "ACTION", nullptr},
        {"transmetteur.png", {}, 0, {}, VueTransmetteur},
        {"test_mails.png", {}, 0, {}, nullptr, 0, false, PrendTestMails},
        {"liste_fichiers.png", {}, 0, {}, nullptr, 0, false, PrendListeFichiers},
        {"acces.png", "ACCES", 1, "SETUP", nullptr},
        {"mesures.png", "MESURES", 1, "SETUP", nullptr},
        {"reco_faces.png", "RECO_FACE", 1, "SETUP", nullptr},
        {"import_plaques.png", {}, 0, {}, nullptr, 0, false, PrendImportPlaques},
        {"ronde.png", "CAMERA", ptz, "RONDE", nullptr},
        {"planning_ptz.png", "CAMERA", ptz, "PLANNING_PTZ", nullptr},
        {"plan.png", "PLAN", 1, "SETUP", nullptr},
        // With bouton_plan.png, commande_sortie.png and etat_entree.png.
        {"camera_plan.png", {}, 0, {}, nullptr, 0, false, PrendDialoguesPlan},
        {"sorties_programmees.png", "TELECOMMANDE", 1, "SETUP", nullptr},
        {"objet.png", {}, 0, {}, VueObjet, 0, true},
        {"circulation.png", "CAMERA", 1, "CIRCULATION", nullptr, 0, true},
        {"recherche_cameras.png", {}, 0, {}, nullptr, 0, false, PrendRecherche},
        {"duplication.png", {}, 0, {}, nullptr, 0, false, PrendDuplication},
        {"a_propos.png", {}, 0, {}, nullptr, 0, false, PrendAPropos},
        {"menu_principal.png", {}, 0, {}, VueMenuPrincipal},
        {"popup_camera.png", {}, 0, {}, VuePopupCamera},
        {"sauvegarde.png", "BACKUP", 0, "SETUP", nullptr},
        {"restauration.png", "RESTORE", 0, "SETUP", nullptr},
        // Last: the user it adds would show in the tree of the shots before it.
        {"utilisateur.png", {}, 0, {}, VueUtilisateur},
        // "Quitter" once the user is added and not sent: three answers; the log-on that the
        // next start asks, now that a user exists.
        {"question_trois_boutons.png", {}, 0, {}, nullptr, 0, false,
         [](TFormReglage&, const fs::path& d) { return PrendQuestionQuitter(d / "question_trois_boutons.png"); }},
        {"connexion.png", {}, 0, {}, nullptr, 0, false,
         [](TFormReglage&, const fs::path& d) { return PrendConnexion(d / "connexion.png"); }},
    };
    return liste;
}

// The demo root as scripts/demo makes it (its files, the language file and the demo
// configuration), its parameter files loaded.
bool chargeRacine(const fs::path& racine)
{
    if (!fs::exists(racine / "DONNEES" / "cameras_v1.dat") || !fs::exists(racine / "langue" / "multilingue.xml")) {
        std::fprintf(stderr, "%s is no demo root made by scripts/demo\n", racine.c_str());
        return false;
    }
    VideTables();
    return ChargeTousParametres();
}

bool capture(TFormReglage& fenetre, const QDir& dossier, const PriseDeVue& p)
{
    // A live picture: a demo camera of its own for each shot, for CAM1 and the other camera the
    // shot shows (the one its node names, else the PTZ camera): one camera more at a time, as the
    // preview shows one camera.
    std::optional<ApercuCam1> apercu;
    if (p.image) {
        const int32_t montree = p.objet == "CAMERA" ? p.id : CameraPtz().Id();
        apercu.emplace(p.fichier,
                       montree == ApercuCam1::IdCam1 ? std::vector<int32_t>{} : std::vector<int32_t>{montree});
    }
    QWidget* cible = &fenetre;
    fenetre.resize(TailleFenetreCaptures); // every page as it shows in a window of that size
    if (p.langue > 0)
        fenetre.MenuLangClick(p.langue);
    if (p.prise)
        return p.prise(fenetre, dossier.absolutePath().toStdString());
    if (p.dialogue)
        cible = p.dialogue(fenetre);
    else if (!p.objet.empty())
        fenetre.RafraichitArbre(p.objet, p.id, p.propriete);
    QCoreApplication::processEvents();
    if (p.image && !AttendImage(fenetre))
        cible = nullptr;
    // A text the live picture changed last (the rate) laid out before the picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QString chemin = dossier.filePath(QString::fromLatin1(p.fichier));
    const bool ok = cible && zr8::test::SauveFenetreVerifiee(*cible, chemin.toStdString());
    if (!cible)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    if (cible != &fenetre)
        delete cible;
    return ok;
}

// Every picture of the settings program into `dossier`.
bool prendTout(const QDir& dossier)
{
    // The demo's root (scripts/demo names it in ZR8_ROOT, a full path): the pages that show the
    // program's folder show its path as the demo gives it (scripts/capture-settings shows the
    // checkout under a neutral folder, so that no picture names this machine's folders).
    const char* demo = std::getenv("ZR8_ROOT");
    if (!demo || !*demo) {
        std::fprintf(stderr, "ZR8_ROOT names no demo root: run the tool through scripts/capture-settings\n");
        return false;
    }
    const fs::path racine = demo;
    if (!chargeRacine(racine))
        return false;
    // The ports the pages show, for the run's check of its logs (scripts/check-captures).
    const ParametresEnregistreur& enregistreur = Tables().ParametresEnregistreurs[0];
    std::printf("port recorder: %d\nport reload: %d\nport dispatcher: %d\n", enregistreur.PortRedistributionVideo(),
                enregistreur.PortAlarmeConfiguration(), enregistreur.PortAlarmeMonitoring());
    std::fflush(stdout);
    Etat().NomProgramme = "zozivezo";
    Etat().Dossiers = DossiersDe(racine);
    Etat().Reglages.LangueInterface = "Francais";
    Etat().Reglages.TitreFenetre = "ZR8";
    CreeSemaphores();
    // A picture shows no dialog: the window's modal dialogs are not run.
    FixeExecuteurModal([](ClasseFiche, QDialog&) { return 0; });
    bool ok = true;
    {
        TFormReglage fenetre(nullptr, {});
        EnregistrePageCamera(*fenetre.Hote);
        EnregistrePageMonitoring(*fenetre.Hote);
        EnregistrePageEnregistreur(*fenetre.Hote);
        EnregistrePageVoies(*fenetre.Hote);
        EnregistrePageUtilisateur(*fenetre.Hote);
        EnregistrePageCaisse(*fenetre.Hote);
        EnregistrePagePlaque(*fenetre.Hote);
        EnregistrePageStockage(*fenetre.Hote);
        EnregistrePageFerie(*fenetre.Hote);
        EnregistrePagePlanning(*fenetre.Hote);
        EnregistrePageSensor(*fenetre.Hote);
        EnregistrePageTracking(*fenetre.Hote);
        EnregistrePagePeripherique(*fenetre.Hote);
        EnregistrePageDestinataire(*fenetre.Hote);
        EnregistrePageEnvoiAlarme(*fenetre.Hote);
        EnregistrePageEnvoiAlarmeGene(*fenetre.Hote);
        EnregistrePageAcces(*fenetre.Hote);
        EnregistrePagesMesuresRecoFace(*fenetre.Hote);
        EnregistrePageRonde(*fenetre.Hote);
        EnregistrePagePlanningPtz(*fenetre.Hote);
        EnregistrePagePlan(*fenetre.Hote);
        EnregistrePageTelecommande(*fenetre.Hote);
        EnregistrePageObjet(*fenetre.Hote);
        EnregistrePageCirculation(*fenetre.Hote);
        EnregistrePagePlaques(*fenetre.Hote);
        EnregistrePageBackup(*fenetre.Hote);
        TFormPeriphIO::OuvreLibellesES() = OuvreLibellesES;
        // The plate page's zone pickers, windows of their own that the program makes at its start.
        TDRectangle selecteurRouge;
        TRectangle2 selecteurVert;
        fenetre.FixeSelecteursZone(&selecteurRouge, &selecteurVert);
        fenetre.show();
        // The program opens maximised on a 1280 x 800 screen; Qt's offscreen screen is smaller:
        // the window gets that size once shown.
        QCoreApplication::processEvents();
        fenetre.setWindowState(Qt::WindowNoState);
        fenetre.resize(TailleFenetreCaptures);
        QCoreApplication::processEvents();
        for (const PriseDeVue& p : prises())
            ok &= capture(fenetre, dossier, p);
        Etat().UtilisateurConnecte = 0; // no save question and no stop sequence for a picture
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) { return ProgrammeCaptures(argc, argv, prendTout); }

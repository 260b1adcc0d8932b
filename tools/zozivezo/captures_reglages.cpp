// Writes screenshots (PNG) of the settings window into the folder given: the window logged on
// to the demo configuration, on Qt's offscreen platform, one picture per registered shot.
// A shot selects a tree node (object, id, property) or shows a widget it makes itself.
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
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/form_liste.h"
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
#include "tools/zozivezo/capture_apercu_analyse.h"
#include "tools/zozivezo/capture_menu_fichier.h"
#include "tools/zozivezo/capture_menu_principal.h"
#include "zozivezo/window/utilisateur/form_utilisateur.h"
#include "zozivezo/pages/planning_hebdo.h"
#include "zozivezo/pages/caisse/form_caisse.h"
#include "zozivezo/pages/plaque/form_plaque.h"
#include "zozivezo/pages/points/form_acces.h"
#include "zozivezo/pages/points/form_mesures.h"
#include "tools/zozivezo/capture_points.h"
#include "zozivezo/pages/storage/form_stockage.h"
#include "zozivezo/pages/holidays/form_ferie.h"
#include "zozivezo/pages/planning/form_planning.h"
#include "zozivezo/pages/ptz/form_planning_ptz.h"
#include "zozivezo/pages/ptz/form_ronde.h"
#include "zozivezo/pages/analyse/form_sensor.h"
#include "zozivezo/pages/analyse/form_tracking.h"
#include "zozivezo/pages/lecture_plaques/form_plaques.h"
#include "tools/zozivezo/capture_lecture_plaques.h"
#include "zozivezo/pages/analyse/form_objet.h"
#include "zozivezo/pages/analyse/form_circulation.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/alarms/form_destinataire.h"
#include "zozivezo/pages/alarms/form_envoi_alarme.h"
#include "zozivezo/pages/alarms/d_test_mails.h"
#include "zozivezo/pages/alarms/form_envoi_alarme_gene.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "tools/zozivezo/capture_plans.h"
#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/pages/outputs/form_dlg_etat.h"
#include "zozivezo/pages/outputs/form_telecommande.h"
#include "tools/zozivezo/capture_recherche_cameras.h"
#include "tools/zozivezo/capture_dialogues.h"
#include "tools/zozivezo/capture_reglage_cameras.h"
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

// The demo's first monitoring screen set to the mosaic of code 4, its panes showing the first
// cameras and the first plan, then its page opened.
QWidget* VueMonitoring(TFormReglage& fenetre)
{
    auto& t = Tables();
    VueEcran ecran = t.ParametresMonitorings[0].Ecran(0);
    ecran.FixeMosaique(4);
    CasesEcran cases{};
    for (int32_t c = 0; c < std::min<int32_t>(t.NbCameras, 5); ++c)
        cases[std::size_t(c)] = {0, t.ParametresCameras[std::size_t(c)].Id(), 0};
    if (t.NbPlans > 0)
        cases[5] = {0, 0, t.ParametresPlans[0].Id()};
    EcritCases(ecran, cases);
    const std::string id = std::to_string(t.ParametresMonitorings[0].Id()) + "\t" + std::to_string(ecran.Id());
    fenetre.RafraichitArbrePropriete("MONITORING", id, "ECRAN");
    return &fenetre;
}

// The users page, opened from the tree, on a second user of the demo's cameras with a weekday
// access schedule.
QWidget* VueUtilisateur(TFormReglage& fenetre)
{
    TablesParametres& t = Tables();
    while (t.NbUtilisateurs < 2 && InitialiseUtilisateur(t.NbUtilisateurs) > 0)
        ++t.NbUtilisateurs;
    ParametresUtilisateur& u = t.ParametresUtilisateurs[1];
    u.FixeGestionPlanning(1);
    PlanningHebdo planning{};
    AppliqueSelection(planning, 0, 28, 75, true, 1);
    AppliqueSelection(planning, 5, 0, 95, false, 0);
    AppliqueSelection(planning, 6, 0, 95, false, 0);
    std::copy(planning.begin(), planning.end(), u.Planning());
    fenetre.RafraichitArbre("UTILISATEUR", u.Id(), "SETUP");
    auto* page = dynamic_cast<TFormUtilisateur*>(FicheDeClasse(ClasseFiche::TFormUtilisateur).Page);
    if (!page)
        return nullptr;
    page->ButtonSelectAllClick();
    return &fenetre;
}

// The demo's cash register on "LEO 2" with its first three cameras, its page opened.
QWidget* VueCaisse(TFormReglage& fenetre)
{
    ParametresCaisse& c = Tables().ParametresCaisses[0];
    c.FixeAdresseIp("127.0.0.1");
    c.FixeOuvertureAuto(1);
    auto cameras = c.ListeCameras();
    for (int i = 0; i < 3 && i < Tables().NbCameras; ++i)
        cameras.fixeEntier(std::size_t(i), 0, Tables().ParametresCameras[std::size_t(i)].Id());
    cameras.fixeCompte(std::min<int32_t>(3, Tables().NbCameras));
    fenetre.RafraichitArbre("CAISSE", c.Id(), "SETUP");
    return &fenetre;
}

// CAM1's page with the channel list of its "..." button open over it, the fourth channel
// chosen: the window and the popup drawn into one picture, the popup where it opened.
QWidget* VueVoieCamera(TFormReglage& fenetre)
{
    fenetre.RafraichitArbre("CAMERA", ApercuCam1::IdCam1, "SETUP");
    auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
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

// The demo recorder's storage page, on the demo data's own settings.
QWidget* VueStockage(TFormReglage& fenetre)
{
    fenetre.RafraichitArbre("RECORDER", Tables().ParametresEnregistreurs[0].Id(), "STOCKAGE");
    return &fenetre;
}

// The holidays page holding eight French public holidays.
QWidget* VueFeries(TFormReglage& fenetre)
{
    const std::pair<int32_t, int32_t> feries[] = {{1, 1}, {1, 5}, {8, 5}, {14, 7}, {15, 8}, {1, 11}, {11, 11}, {25, 12}};
    for (std::size_t i = 0; i < std::size(feries); ++i) {
        Tables().ParametresFeries[i].FixeJourDuMois(feries[i].first - 1);
        Tables().ParametresFeries[i].FixeMois(feries[i].second);
    }
    fenetre.RafraichitArbre("FERIE", 0, "SETUP");
    return &fenetre;
}

// The demo's MJPEG camera CAM2 given a week: permanent recording on working days at 8 pictures a
// second (12 over lunch), alarms in the evening, motion detection in the morning and plate
// reading in the afternoon; its schedule page opened in a taller window.
QWidget* VuePlanning(TFormReglage& fenetre)
{
    ParametresCamera& c = Tables().ParametresCameras[std::size_t(ChercheCamera(2))];
    for (int d = 0; d < 5; ++d)
        for (int q = 28; q < 76; ++q) {
            const std::size_t i = std::size_t(d * NbQuartsJour + q);
            c.FixePlanningPermanent(i, q >= 48 && q < 56 ? 12 : 8);
            if (q < 48)
                c.FixePlanningEnregistrement(i, 1);
            else if (q >= 56 && q < 72)
                c.FixePlanningPlaques(i, 4);
        }
    for (int d = 0; d < NbJoursPlanning; ++d)
        for (int q = 76; q < 92; ++q) {
            c.FixePlanningAlarmes(std::size_t(d * NbQuartsJour + q), 1);
            c.FixePlanningAlarmesBis(std::size_t(d * NbQuartsJour + q), 1);
        }
    fenetre.RafraichitArbre("CAMERA", c.Id(), "PLANNING");
    return &fenetre;
}

// The same page with "Non surveillé" held: set quarters white, empty ones blue.
QWidget* VuePlanningLacunes(TFormReglage& fenetre)
{
    if (auto* page = dynamic_cast<TFormPlanning*>(FicheDeClasse(ClasseFiche::TFormPlanning).Page))
        page->BtnCheckMouseDown();
    return &fenetre;
}

// CAM1's motion page in per-region mode, outside two regions the shot traces: a triangle
// (region 1) and a four-sided one (region 2, current).
QWidget* VueSensor(TFormReglage& fenetre)
{
    ParametresCamera& c = Tables().ParametresCameras[0];
    c.FixeDetectionParRegion(1);
    c.FixeDetectionHorsRegions(1);
    const std::vector<std::vector<std::pair<int, int>>> regions = {{{10, 10}, {45, 15}, {20, 60}},
                                                                   {{55, 50}, {90, 45}, {95, 90}, {60, 85}}};
    for (std::size_t k = 0; k < regions.size(); ++k) {
        c.FixeRegionsActives(k, 1);
        c.FixeNbPointsRegions(k, int32_t(regions[k].size()));
        for (std::size_t j = 0; j < regions[k].size(); ++j)
            c.FixePointRegion(k, j, regions[k][j].first, regions[k][j].second);
    }
    fenetre.RafraichitArbre("CAMERA", c.Id(), "SENSOR");
    return &fenetre;
}

// The tracking page of the demo's PTZ camera.
QWidget* VueTracking(TFormReglage& fenetre)
{
    fenetre.RafraichitArbre("CAMERA", CameraPtz().Id(), "TRACKING");
    return &fenetre;
}

// CAM1's suspect-object page, with a reference picture of an empty scene.
QWidget* VueObjet(TFormReglage& fenetre)
{
    ParametresCamera& c = Tables().ParametresCameras[0];
    c.FixeObjetActif(1);
    QImage scene(320, 240, QImage::Format_RGB888);
    QPainter peintre(&scene);
    peintre.fillRect(scene.rect(), QColor(150, 160, 170));
    peintre.fillRect(QRect(0, 150, 320, 90), QColor(90, 90, 80));
    peintre.fillRect(QRect(200, 60, 70, 90), QColor(120, 80, 60));
    peintre.end();
    scene.save(QString::fromStdString((Etat().Dossiers.RepDonnees / "CAM1.ref").string()), "BMP");
    fenetre.RafraichitArbre("CAMERA", c.Id(), "OBJET");
    return &fenetre;
}

// CAM1's direction page with two doors traced and three threshold witnesses shown.
QWidget* VueCirculation(TFormReglage& fenetre)
{
    ParametresCamera& c = Tables().ParametresCameras[0];
    c.FixePortesActives(1);
    c.FixeModeSensInterdit(1);
    const int portes[2][3][2] = {{{10, 30}, {45, 30}, {27, 60}}, {{60, 20}, {60, 80}, {85, 50}}};
    for (std::size_t k = 0; k < 2; ++k) {
        c.FixePorteUtilisee(k, 1);
        c.FixeNbPointsPorte(k, 3);
        for (std::size_t p = 0; p < 3; ++p)
            c.FixePointPorte(k, p, portes[k][p][0], portes[k][p][1]);
    }
    fenetre.RafraichitArbre("CAMERA", c.Id(), "CIRCULATION");
    if (auto* page = dynamic_cast<TFormCirculation*>(FicheDeClasse(ClasseFiche::TFormCirculation).Page)) {
        page->ComboNbTemoins->setCurrentIndex(2);
        page->cbTemoin->setChecked(true);
    }
    return &fenetre;
}

// The demo's device set to "NetIO-SX" with 24 inputs, an address and a password, its page
// opened.
QWidget* VuePeripherique(TFormReglage& fenetre)
{
    ParametresPeripherique& p = Tables().ParametresPeripheriques[0];
    p.FixeTypePeripherique(2);
    p.FixeNbEntrees(24);
    p.FixeNbSorties(20);
    p.FixeAdresseIp("127.0.0.20");
    p.FixeMessageTexte(0, "Porte du hall ouverte");
    p.FixeMotDePasse("demo");
    fenetre.RafraichitArbre("PERIPHERIQUE", p.Id(), "SETUP");
    return &fenetre;
}

// The demo's recipient given an address, a UDP notification, the second output of the demo
// device for 5 seconds, CAM1's third preset with a colour and the first screen; its page opened.
QWidget* VueDestinataire(TFormReglage& fenetre)
{
    TablesParametres& t = Tables();
    ParametresDestinataire& d = t.ParametresDestinataires[0];
    d.FixeEmail("astreinte@example.org");
    d.FixeTelephone("0102030405");
    d.FixeAdresseNotification("127.0.0.2");
    d.FixePortNotification(6100);
    d.FixeProtocoleNotification(1);
    d.FixeMessageNotification("ALARME;ENTREE");
    if (t.NbPeripheriques > 0) {
        d.FixeIdPeripheriqueSortie(t.ParametresPeripheriques[0].Id());
        d.FixeNumeroSortie(2);
        d.FixeDureeImpulsionSortie(5);
    }
    d.FixeIdCameraPreset(t.ParametresCameras[0].Id());
    d.FixeNumeroPreset(2);
    d.FixeDureePreset(30);
    d.FixeCouleurCamera(0x0080FF); // orange
    d.FixeIdEcran(t.ParametresMonitorings[0].Ecran(0).Id());
    fenetre.RafraichitArbre("ENVOIALARME", d.Id(), "DESTINATAIRE");
    return &fenetre;
}

// The demo's rule given motion on the first two cameras, a mail to the demo recipient and a
// working-days schedule; its page opened in a taller window.
QWidget* VueRegleAlarme(TFormReglage& fenetre)
{
    TablesParametres& t = Tables();
    ParametresAlarme& a = t.ParametresAlarmes[0];
    a.FixeSurAlarmeMvt(1);
    a.FixeEnvoiMail(1);
    a.FixeBipSonore(1);
    auto cameras = a.ListeCameras();
    for (int i = 0; i < 2 && i < t.NbCameras; ++i)
        cameras.fixeEntier(std::size_t(i), 0, t.ParametresCameras[std::size_t(i)].Id());
    cameras.fixeCompte(std::min<int32_t>(2, t.NbCameras));
    a.ListeDestinataires().fixeEntier(0, 0, t.ParametresDestinataires[0].Id());
    a.ListeDestinataires().fixeCompte(1);
    PlanningHebdo planning{};
    AppliqueSelection(planning, 0, 28, 75, true, 1);
    AppliqueSelection(planning, 5, 0, 95, false, 0);
    AppliqueSelection(planning, 6, 0, 95, false, 0);
    for (std::size_t q = 0; q < planning.size(); ++q)
        a.FixePlanning(q, planning[q]);
    fenetre.RafraichitArbre("ENVOIALARME", a.Id(), "ACTION");
    return &fenetre;
}

// The demo's transmitter given the mail settings of a loopback server and a daily mail at 08:30;
// its page opened on the "Messagerie" tab.
QWidget* VueTransmetteur(TFormReglage& fenetre)
{
    ParametresTransmetteur& t = Tables().ParametresTransmetteurs[0];
    t.FixeSmtpServeur("127.0.0.1:2525");
    t.FixeSmtpLogin("alarmes");
    t.FixeSmtpPassword("s3cret");
    t.FixeSmtpExpeNom("ZR8");
    t.FixeSmtpExpeEmail("alarmes@example.org");
    t.FixeSmtpRepliEmail("astreinte@example.org");
    t.FixeEnvoiMailSiOK(1);
    t.FixeHeureMail(8);
    t.FixeMinuteMail(30);
    t.FixeAdresseMailOK("exploitation@example.org");
    fenetre.RafraichitArbre("ENVOIALARME", t.Id(), "TRANSMETTEUR");
    if (auto* page = dynamic_cast<TFormEnvoiAlarmeGene*>(FicheDeClasse(ClasseFiche::TFormEnvoiAlarmeGene).Page))
        page->Onglet->setCurrentWidget(page->PageMessagerie);
    return &fenetre;
}

// The test-mail dialog over the window, with the transmitter's mail settings and a recipient
// typed.
QWidget* VueTestMails(TFormReglage& fenetre)
{
    Etat().ParametresSmtpTest = {"127.0.0.1:2525", "alarmes", "ZR8", "alarmes@example.org",
                                 "astreinte@example.org", "s3cret", 0, 0};
    auto* dialogue = new TDTestMails(&fenetre);
    dialogue->EditSmtpExpeEmail->setText("technicien@example.org");
    dialogue->show();
    return dialogue;
}

// Round 2 of the demo's PTZ camera given pauses at its first presets, two of them named; its
// round page opened.
QWidget* VueRonde(TFormReglage& fenetre)
{
    ParametresCamera& c = CameraPtz();
    c.FixeNomPreset(0, "Portail");
    c.FixeNomPreset(2, "Parking");
    const uint8_t pauses[] = {10, 0, 20, 15, 0, 30};
    for (std::size_t n = 0; n < std::size(pauses); ++n)
        c.FixeRondes(16 + n, pauses[n]);
    fenetre.RafraichitArbre("CAMERA", c.Id(), "RONDE");
    if (auto* page = dynamic_cast<TFormRonde*>(FicheDeClasse(ClasseFiche::TFormRonde).Page)) {
        page->IdDonnees2 = 1;
        page->AfficheDonneesRonde();
    }
    return &fenetre;
}

// The demo's PTZ camera given a week of patrols: round 2 on working days from 08H00 to 12H00,
// preset 3 over lunch, round 1 in the afternoon and preset 1 at night; its schedule page opened.
QWidget* VuePlanningPtz(TFormReglage& fenetre)
{
    ParametresCamera& c = CameraPtz();
    PlanningHebdo planning{};
    AppliqueSelection(planning, 0, 32, 47, true, 18);
    AppliqueSelection(planning, 0, 48, 55, true, 3);
    AppliqueSelection(planning, 0, 56, 75, true, 17);
    AppliqueSelection(planning, 0, 0, 23, true, 1);
    for (int d = 5; d < NbJoursPlanning; ++d)
        AppliqueSelection(planning, d, 32, 75, false, 20);
    for (std::size_t q = 0; q < planning.size(); ++q)
        c.FixePlanningPtz(q, planning[q]);
    fenetre.RafraichitArbre("CAMERA", c.Id(), "PLANNING_PTZ");
    return &fenetre;
}

// The demo's scheduled output given evening hours on working days and two outputs of the demo
// device (the first stable, the third an impulse of 5 seconds); its page opened.
QWidget* VueTelecommande(TFormReglage& fenetre)
{
    TablesParametres& t = Tables();
    ParametresTelecommande& r = t.ParametresTelecommandes[0];
    PlanningHebdo planning{};
    AppliqueSelection(planning, 0, 72, 91, true, 1);
    AppliqueSelection(planning, 5, 0, 95, false, 0);
    AppliqueSelection(planning, 6, 0, 95, false, 0);
    for (std::size_t q = 0; q < planning.size(); ++q)
        r.FixePlanning(q, planning[q]);
    if (t.NbPeripheriques > 0) {
        const int32_t id = t.ParametresPeripheriques[0].Id();
        r.Sorties().fixeEntier(0, ParametresTelecommande::SortieIdPeripherique, id);
        r.Sorties().fixeEntier(0, ParametresTelecommande::SortieNumero, 1);
        r.Sorties().fixeOctet(0, ParametresTelecommande::SortieStable, 1);
        r.Sorties().fixeEntier(1, ParametresTelecommande::SortieIdPeripherique, id);
        r.Sorties().fixeEntier(1, ParametresTelecommande::SortieNumero, 3);
        r.Sorties().fixeEntier(1, ParametresTelecommande::SortieDureeImpulsion, 5);
        r.FixeNombreSorties(2);
    }
    fenetre.RafraichitArbre("TELECOMMANDE", r.Id(), "SETUP");
    return &fenetre;
}

// The output-command dialog on the demo device's third output, an impulse of 5 seconds.
QWidget* VueDlgCommande(TFormReglage& fenetre)
{
    const TablesParametres& t = Tables();
    Etat().ResultatDlgCommande = {t.NbPeripheriques > 0 ? t.ParametresPeripheriques[0].Id() : 0, 3, 0, 5};
    auto* dialogue = new TFormDlgCommande(&fenetre);
    dialogue->show();
    return dialogue;
}

// The input-state dialog on the demo device's second input.
QWidget* VueDlgEtat(TFormReglage& fenetre)
{
    const TablesParametres& t = Tables();
    Etat().ResultatDlgEtat = {t.NbPeripheriques > 0 ? t.ParametresPeripheriques[0].Id() : 0, 2};
    auto* dialogue = new TFormDlgEtat(&fenetre);
    dialogue->show();
    return dialogue;
}

// The registered shots.
const std::vector<PriseDeVue>& prises()
{
    static const std::vector<PriseDeVue> liste = {
        {"fenetre_principale.png", "", 0, "", nullptr},
        {"arbre.png", "CAMERA", 1, "SETUP", nullptr, 0, true},
        {"camera.png", "CAMERA", 2, "SETUP", nullptr, 0, true},
        {"camera_h264.png", "CAMERA", 1, "SETUP", nullptr, 0, true},
        {"tourelle.png", {}, 0, {}, VueTourelle},
        {"liste_fichiers.png", {}, 0, {}, VueListeFichiers},
        {"enregistreur.png", "RECORDER", 1, "SETUP", nullptr},
        {"voies.png", "RECORDER", 1, "VOIES", nullptr},
        {"liste_cameras.png", {}, 0, {}, VueListeCameras},
        {"liste.png", {}, 0, {}, VueListe},
        {"liste_plans.png", {}, 0, {}, VueListePlans},
        {"grille_hebdo.png", {}, 0, {}, VueGrilleHebdo},
        {"monitoring.png", {}, 0, {}, VueMonitoring},
        {"utilisateur.png", {}, 0, {}, VueUtilisateur},
        {"caisse.png", {}, 0, {}, VueCaisse},
        {"plaque.png", "BDD_PLAQUE", 1, "SETUP", nullptr},
        {"camera_voie.png", {}, 0, {}, VueVoieCamera, 0, true},
        {"fenetre_principale_en.png", "CAMERA", 1, "SETUP", nullptr, 2, true},
        {"stockage.png", {}, 0, {}, VueStockage, 1},
        {"feries.png", {}, 0, {}, VueFeries, 1},
        {"planning.png", {}, 0, {}, VuePlanning, 1},
        {"planning_lacunes.png", {}, 0, {}, VuePlanningLacunes},
        {"sensor.png", {}, 0, {}, VueSensor, 1, true},
        {"tracking.png", {}, 0, {}, VueTracking, 1, true},
        {"peripherique.png", {}, 0, {}, VuePeripherique},
        {"menu_fichier.png", {}, 0, {}, VueMenuFichier, 1},
        {"destinataire.png", {}, 0, {}, VueDestinataire, 1},
        {"regle_alarme.png", {}, 0, {}, VueRegleAlarme, 1},
        {"transmetteur.png", {}, 0, {}, VueTransmetteur, 1},
        {"test_mails.png", {}, 0, {}, VueTestMails, 1},
        {"acces.png", {}, 0, {}, VueAcces, 1},
        {"mesures.png", {}, 0, {}, VueMesures, 1},
        {"reco_faces.png", {}, 0, {}, VueRecoFaces, 1},
        {"import_plaques.png", {}, 0, {}, VueImportPlaques, 1},
        {"ronde.png", {}, 0, {}, VueRonde, 1},
        {"planning_ptz.png", {}, 0, {}, VuePlanningPtz, 1},
        {"message_audio.png", {}, 0, {}, VueMessageAudio, 1},
        {"libelles_es.png", {}, 0, {}, VueLibellesES, 1},
        {"plan.png", {}, 0, {}, VuePlan, 1},
        {"bouton_plan.png", {}, 0, {}, VueBoutonPlan, 1},
        {"camera_plan.png", {}, 0, {}, VueCameraPlan, 1},
        {"sorties_programmees.png", {}, 0, {}, VueTelecommande, 1},
        {"commande_sortie.png", {}, 0, {}, VueDlgCommande},
        {"etat_entree.png", {}, 0, {}, VueDlgEtat},
        {"objet.png", {}, 0, {}, VueObjet, 1, true},
        {"circulation.png", {}, 0, {}, VueCirculation, 1, true},
        {"recherche_cameras.png", {}, 0, {}, VueRechercheCameras},
        {"duplication.png", {}, 0, {}, VueDuplication, 1},
        {"ip_camera.png", {}, 0, {}, VueIpCamera, 1},
        {"a_propos.png", {}, 0, {}, VueAPropos, 1},
        {"skin.png", {}, 0, {}, VueSkin, 1},
        {"reglage_cameras.png", {}, 0, {}, VueReglageCameras},
        {"menu_principal.png", {}, 0, {}, VueMenuPrincipal, 1},
        {"popup_camera.png", {}, 0, {}, VuePopupCamera, 1},
        {"sauvegarde.png", "BACKUP", 0, "SETUP", nullptr, 1},
        {"restauration.png", "RESTORE", 0, "SETUP", nullptr, 1},
    };
    return liste;
}

// A white box crossing the demo cameras' test picture: the motion the analysis pages show.
const std::string BoiteMobile = "drawbox=x='mod(t*320,480)':y=140:w=160:h=200:color=white:t=fill";

// The root gets the language file, the demo's files it lacks and, when it has no cameras, the
// demo configuration: a root in use keeps what was changed there, and its files are loaded.
bool prepareRacine(const fs::path& racine)
{
    const fs::path langue = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "langue";
    std::error_code ec;
    fs::create_directories(racine / "langue", ec);
    fs::copy_file(langue / "multilingue.xml", racine / "langue" / "multilingue.xml",
                  fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "no language file beside the program: %s\n", ec.message().c_str());
        return false;
    }
    fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo", racine, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    if (!fs::exists(racine / "DONNEES" / "cameras_v1.dat"))
        return EcritConfigurationDemo(racine, OptionsDemo{}); // which leaves the tables filled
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
        apercu.emplace(p.fichier, BoiteMobile,
                       montree == ApercuCam1::IdCam1 ? std::vector<int32_t>{} : std::vector<int32_t>{montree});
    }
    QWidget* cible = &fenetre;
    fenetre.resize(TailleFenetreCaptures); // every page as it shows in a window of that size
    if (p.langue > 0)
        fenetre.MenuLangClick(p.langue);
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

// CAM1's page with the live picture of the demo MJPEG camera on loopback, taken once the rate
// shows; the preview pipeline runs as the program starts it.
bool captureApercu(TFormReglage& fenetre, const QDir& dossier)
{
    constexpr int IdCam1 = ApercuCam1::IdCam1;
    const ApercuCam1 apercu("camera_apercu.png", BoiteMobile);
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

// The demo root as the pages show it: relative to the folder the tool runs in (scripts/demo runs
// it in the checkout, where the root is build/demo-root), as a user of the demo reads it beside
// the program, so that no picture names the machine's own folders. A root elsewhere stays whole.
fs::path racineAffichee(const fs::path& racine)
{
    const fs::path relative = racine.lexically_proximate(fs::current_path());
    return relative.empty() || *relative.begin() == ".." ? racine : relative;
}

// Every picture of the settings program into `dossier`.
bool prendTout(const QDir& dossier)
{
    // The demo's root when one is named (scripts/demo names build/demo-root): the pages that show
    // the program's folder show that fixed path. Else a root of its own.
    zr8::test::TempFolder temporaire;
    const char* demo = std::getenv("ZR8_ROOT");
    const fs::path racine = demo && *demo ? racineAffichee(demo) : temporaire.path();
    zr8::test::ScopedEnv root("ZR8_ROOT", racine.string());
    zr8::test::ScopedEnv runtime("ZR8_RUNTIME_DIR", (temporaire / "run").string());
    if (!prepareRacine(racine))
        return false;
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
        fenetre.resize(TailleFenetreCaptures);
        fenetre.show();
        for (const PriseDeVue& p : prises())
            ok &= capture(fenetre, dossier, p);
        ok &= captureApercu(fenetre, dossier);
        ok &= CaptureApercuAnalyse(dossier);
        ok &= CaptureLecturePlaques(fenetre, dossier);
        Etat().UtilisateurConnecte = 0; // no save question and no stop sequence for a picture
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) { return ProgrammeCaptures(argc, argv, prendTout); }

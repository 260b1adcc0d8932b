// Writes screenshots (PNG) of the viewer's main window into the folder given, on Qt's offscreen
// platform in a temporary program folder: the state band showing the displayed rate of four
// panes ("liste_etats.png"), the title bars of four live panes ("titres_voies.png"), the
// playback panel with the hour bar and minute markers of a small recorded day
// ("barre_heures.png"), the side windows and small dialogs, and the camera tree of the demo
// configuration with the thumbnail of CAM3's still picture beside it ("arbre_vignette.png").
#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <QElapsedTimer>
#include <QPainter>

#include "controls/polices.h"
#include "controls/qj_panel.h"
#include "platform/folders.h"
#include "services/recorder/configuration_demo.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/live/vignette.h"
#include "viewer/shell/arbre/arbre_lecteur.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/modes_lecteur.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/temp_folder.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/marqueurs_minutes.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/etats/bandeau_etats.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/base/langue_locale.h"
#include "viewer/base/langues.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/etats/listes_etats.h"
#include "viewer/base/sections_critiques.h"
#include "captures_annexes.h"
#include "captures_recherche.h"
#include "tools/viewer/captures_comparaison.h"
#include "tools/viewer/captures_calendrier.h"
#include "captures_souris.h"
#include "captures_ptz.h"
#include "captures_joystick.h"
#include "captures_placement.h"
#include "captures_plans.h"
#include "tools/viewer/capture_export_film.h"
#include "captures_relooking.h"
#include "captures_caisses.h"
#include "captures_plaques.h"
#include "captures_omc.h"
#include "captures_claviers.h"
#include "captures_visages.h"
#include "captures_telechargement.h"
#include "dessins_captures.h"
#include "tools/viewer/voies_en_direct.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace fs = std::filesystem;

namespace {

// Four panes that counted their pictures for ten seconds.
void CompteVoies()
{
    const char* noms[] = {"CAM1", "CAM2", "CAM3", "PARKING-NORD"};
    const int32_t images[] = {250, 182, 120, 61};
    const uint32_t maintenant = HorlogeComptageMs();
    for (int voie = 0; voie < 4; ++voie) {
        FicheVoie& v = TableVoies[voie];
        std::snprintf(v.NomCamera, sizeof v.NomCamera, "%s", noms[voie]);
        v.CompteurImages = images[voie];
        v.DebutComptage = static_cast<int32_t>(maintenant - 10000);
    }
    NombreVoiesMosaique = 4;
}

bool CaptureListeEtats(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    CompteVoies();
    fenetre.GroupeAlarmes->setFixedHeight(HauteurBandeauAgrandie);
    ListesEtats().ModeEtatsAffichage = true;
    fenetre.Etats->AfficheListeEtatsAffichage();
    fenetre.Etats->RafraichitListeEtats();
    QApplication::processEvents();
    return fenetre.GroupeAlarmes->grab().save(QString::fromStdString((dossier / "liste_etats.png").string()));
}

// The demo's CAM1 to CAM4 live on four panes, their title bars with: CAM1 and CAM3 with sound
// (CAM1's on), a till on CAM2, plates read on CAM3, CAM3 a PTZ camera.
bool RemplitTitres()
{
    const bool images = QuatreVoies();
    for (int voie = 0; voie < 4; ++voie)
        SousVerrouVoie(voie, [&](FicheVoie& v) {
            v.SonAutorise = voie % 2 == 0;
            v.SonActif = voie == 0;
            v.PtzAutorise = voie == 2;
        });
    SousVerrouVoie(1, [](FicheVoie& v) { v.LiensCaisses.NombreCaisses = 1; });
    SousVerrouVoie(2, [](FicheVoie& v) { v.LecturePlaques = 1; });
    TypesCaisses() = {true, false};
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    QApplication::processEvents();
    return images;
}

// Four live panes whose title bars show sound, PTZ and data-source icons.
bool CaptureTitresVoies(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    Lecteur().ModeLive = 1;
    const bool images = RemplitTitres();
    return fenetre.ZoneVoies->grab().save(QString::fromStdString((dossier / "titres_voies.png").string())) && images;
}

// A recorded day in place (local mode): CAM1 records from 10:00 to 10:29 with motion from 10:12
// to 10:17 and at 15:40; CAM2 records from 14:00 to 14:44.
void JourEnregistre(const fs::path& disques, const std::string& date)
{
    const auto minute = [&](const char* camera, int h, int m, const char* extension) {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/%s-%02d-%02d%s", h, date.c_str(), h, m, extension);
        const fs::path f = disques / "c/rec" / camera / date / nom;
        fs::create_directories(f.parent_path());
        std::ofstream(f) << "v";
    };
    for (int m = 0; m < 30; ++m)
        minute("cam1", 10, m, ".264");
    for (int m = 12; m < 18; ++m)
        minute("cam1", 10, m, ".mvt");
    minute("cam1", 15, 40, ".264");
    minute("cam1", 15, 40, ".mvt");
    for (int m = 0; m < 45; ++m)
        minute("cam2", 14, m, ".264");
}

bool CaptureBarreHeures(TLecteurPrincipale& fenetre, const fs::path& dossier, const fs::path& racine)
{
    const std::string date = "14-12-2026";
    setenv("ZR8_DRIVES", (racine / "drives").c_str(), 1);
    JourEnregistre(racine / "drives", date);
    Visu().Mots.EnregistreurLocal = 1;
    NombreCameras = 0;
    for (const char* nom : {"CAM1", "CAM2"}) {
        FicheCamera& c = TableCameras[static_cast<std::size_t>(NombreCameras)];
        std::snprintf(c.NomCamera, sizeof c.NomCamera, "%s", nom);
        std::snprintf(c.AdresseEnregistreur, sizeof c.AdresseEnregistreur, "127.0.0.1");
        std::snprintf(c.RacineEnregistrement, sizeof c.RacineEnregistrement, "c:\\rec\\%s", nom);
        c.CodecEnregistre = 2;
        SousVerrouVoie(NombreCameras, [&c](FicheVoie& v) { CopieCameraVoie(c, v); });
        ++NombreCameras;
    }
    Lecteur().ModeLive = 0;
    fenetre.GroupeCmdMagneto->show();
    QApplication::processEvents();
    MarqueursMinutes formes(fenetre.GroupeCmdMagneto, fenetre.CurseurMagneto);
    // The date picker shows the day played, as a day picked in the calendar leaves it.
    using namespace std::chrono;
    fenetre.Commandes->FixeDateMagneto(year_month_day{year{2026}, December, day{14}});
    FixeDateMagneto(date);
    OublieJourneeChargee();
    ColoreMarqueursMinutes(AfficheJourneeMagneto(true));
    QApplication::processEvents();
    return fenetre.GroupeCmdMagneto->grab().save(QString::fromStdString((dossier / "barre_heures.png").string()));
}

// A still picture as the demo's cameras show: the test pattern's colour bars and the name.
void EcritImageFixe(const fs::path& fichier, const char* nom)
{
    QImage image(320, 180, QImage::Format_RGB32);
    QPainter peintre(&image);
    const QColor barres[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    for (int i = 0; i < 7; ++i)
        peintre.fillRect(i * 320 / 7, 0, 320 / 7 + 1, 180, barres[i]);
    peintre.fillRect(10, 10, 110, 40, QColor(0, 0, 0, 160));
    peintre.setPen(Qt::white);
    peintre.setFont(QFont("DejaVu Sans", 22));
    peintre.drawText(QRect(10, 10, 110, 40), Qt::AlignCenter, nom);
    peintre.end();
    image.save(QString::fromStdString(fichier.string()), "BMP");
}

// The demo live on four panes; CAM3 picked in the tree, its thumbnail drawn where the
// thumbnail window stands.
bool CaptureArbreVignette(TLecteurPrincipale& fenetre, const fs::path& racine, const fs::path& dossier)
{
    const bool images = VoiesEnDirect(2, 4);
    EcritImageFixe(racine / "DONNEES" / "CAM3.bmp", "CAM3");
    TVignette vignette;
    vignette.FormCreate();
    QTreeWidget* arbre = fenetre.ArbreCameras->Tree;
    QTreeWidgetItem* cam3 = arbre->topLevelItem(1) ? arbre->topLevelItem(1)->child(2) : nullptr;
    if (!cam3)
        return false;
    arbre->scrollToItem(cam3);
    const QPoint souris = arbre->viewport()->mapTo(&fenetre, arbre->visualItemRect(cam3).center());
    Arbre().SourisArbreX = souris.x() + 40;
    Arbre().SourisArbreY = souris.y() - 30;
    arbre->setCurrentItem(cam3);
    QElapsedTimer attente;
    attente.start();
    while (!(vignette.isVisible() && vignette.Image1->isVisibleTo(&vignette)) && attente.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QPixmap ecran = fenetre.grab();
    QPainter peintre(&ecran);
    peintre.drawPixmap(vignette.pos() - fenetre.geometry().topLeft(), vignette.grab());
    peintre.end();
    return ecran.save(QString::fromStdString((dossier / "arbre_vignette.png").string())) && images;
}

} // namespace

// The sound controls: the title bars after the all-sound button was pressed (sound icons of the
// panes with sound), beside the audio panel with "Live Temps Réel" and the button.
bool CaptureSonTitres(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    auto* bouton = fenetre.findChild<QAbstractButton*>("BoutonToutSon");
    if (!bouton)
        return false;
    Lecteur().ModeLive = 1;
    fenetre.PanelAudio->SetRollMode(rmUnroll);
    const bool images = RemplitTitres();
    bouton->click();
    const QPixmap titres = fenetre.ZoneVoies->grab();
    const QPixmap audio = fenetre.PanelAudio->grab();
    QPixmap image(titres.width() + audio.width(), std::max(titres.height(), audio.height()));
    image.fill(fenetre.palette().color(QPalette::Window));
    QPainter peintre(&image);
    peintre.drawPixmap(0, 0, audio);
    peintre.drawPixmap(audio.width(), 0, titres);
    peintre.end();
    bouton->click();
    return image.save(QString::fromStdString((dossier / "son_titres.png").string())) && images;
}

namespace {

// Runs one shot (or a few that leave their window as they found it) on a new main window in live
// mode at the screen's size with the default look, its roll-up panels rolled as the start leaves
// them: what a shot before changed on its window (its size, a band's height, a panel shown) stays
// out of the next one.
bool SurFenetreNeuve(const std::function<bool(TLecteurPrincipale&)>& prise)
{
    TLecteurPrincipale fenetre;
    LookVisu() = Apparence{};
    InitModeLive(fenetre, 0, false);
    ApplyLook(fenetre);
    for (TQJPanel* panneau : {fenetre.PanelMosaiques, fenetre.PanelApparence, fenetre.PanelAudio}) {
        panneau->SetAnimate(false);
        panneau->SetRollMode(rmRoll);
    }
    fenetre.resize(1280, 800);
    fenetre.show();
    QApplication::processEvents();
    const bool ok = prise(fenetre);
    fenetre.hide();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zr8_captures_visualisateur FOLDER\n");
        return 2;
    }
    zr8::test::Ecran1280x800();
    const fs::path dossier = fs::absolute(argv[1]);
    fs::create_directories(dossier);
    zr8::test::TempFolder racine;
    setenv("ZR8_ROOT", racine.path().c_str(), 1);
    setenv("ZR8_RUNTIME_DIR", (racine / "run").c_str(), 1);
    QApplication application(argc, argv);
    zr8::UnifiePolices();
    zr8::ensurePrivateFolder(racine / "run");
    Visu().Dossiers = ConstruitDossiers(racine.path());
    fs::create_directories(racine / "DONNEES");
    CreeSemaphores();
    fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine / "langues.csv");
    ChargeLangues(0, racine.path());
    AppliqueLocaleLangue();
    const fs::path& r = racine.path();
    // The panes the shots show stream the demo cameras from the recorder stand-in.
    DirectDemo direct(r / "enregistreur.log");
    DirectDemoCourant = &direct;
    bool reussi = SurFenetreNeuve([&](auto& f) { return CaptureListeEtats(f, dossier); });
    reussi = SurFenetreNeuve([&](auto& f) { return CaptureTitresVoies(f, dossier); }) && reussi;
    reussi = SurFenetreNeuve([&](auto& f) { return CaptureSonTitres(f, dossier); }) && reussi;
    reussi = SurFenetreNeuve([&](auto& f) { return CaptureBarreHeures(f, dossier, r); }) && reussi;
    bool annexes = SurFenetreNeuve([&](auto& f) { return CapturesAnnexes(f, dossier); });
    annexes = SurFenetreNeuve([&](auto& f) { return CapturesSouris(f, dossier); }) && annexes;
    annexes = SurFenetreNeuve([&](auto& f) { return CapturesPtz(f, dossier); }) && annexes;
    annexes = CaptureExportFilm(dossier) && annexes;
    annexes = SurFenetreNeuve([&](auto& f) { return CapturesPlacement(f, r, dossier); }) && annexes;
    annexes = SurFenetreNeuve([&](auto& f) { return CapturesRelooking(f, dossier); }) && annexes;
    annexes = SurFenetreNeuve([&](auto& f) { return CapturesParlerJoystick(f, r, dossier); }) && annexes;
    annexes = SurFenetreNeuve([&](auto& f) { return CapturesPlans(f, r, dossier); }) && annexes;
    const bool recherche = CapturesRecherche(r, dossier);
    std::printf("%s liste_etats.png, titres_voies.png, barre_heures.png and son_titres.png\n", reussi ? "wrote" : "could not write");
    const bool arbre = SurFenetreNeuve([&](auto& f) { return CaptureArbreVignette(f, r, dossier); });
    const bool comparaison = CapturesComparaison(dossier, r);
    std::printf("%s arbre_vignette.png\n", arbre ? "wrote" : "could not write");
    const bool caisses = CapturesCaisses(dossier);
    const bool plaques = CapturesPlaques(dossier);
    const bool omc = CapturesOMC(dossier);
    const bool claviers = CapturesClaviers(dossier);
    const bool visages = CaptureRecoFace(r, dossier);
    const bool telechargement = CapturesTelechargement(dossier);
    const bool calendrier = CapturesCalendrier(dossier, r);
    DirectDemoCourant = nullptr;
    FermeSemaphores();
    return reussi && annexes && arbre && recherche && comparaison && caisses && plaques && omc && claviers && visages &&
                   telechargement && calendrier
               ? 0
               : 1;
}

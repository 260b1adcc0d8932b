/*
 * Pictures the viewer's secondary windows on made-up data. CapturesAnnexes first writes the files
 * into the viewer's data and advertising folders, then runs the alarm, dialog and image groups.
 * Much of the data reaches the windows through shared viewer state, which is set before the window
 * concerned is built. Timer handlers are called directly, so that no picture waits on a timer.
 * Each group goes on after a failed picture and reports the failure at the end.
 */
#include "captures_annexes.h"

#include "dessins_captures.h"

#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

#include "tests/support/octets_enregistrement.h"
#include "tests/support/temp_folder.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"
#include "viewer/shell/annexes/choix_camera_multisite.h"
#include "viewer/shell/choix_directx.h"
#include "viewer/shell/annexes/choix_fichier.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/alarmes/filtres_messages.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/annexes/maintenance_visu.h"
#include "viewer/shell/annexes/repere.h"
#include "viewer/shell/annexes/resultats_choix.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

using zr8::test::SauveFenetreVerifiee;

namespace {

// A picture standing for a camera's: a sky, a ground and a post.
QImage Scene(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient ciel(0, 0, 0, hauteur);
    ciel.setColorAt(0, QColor(90, 140, 200));
    ciel.setColorAt(1, QColor(200, 220, 235));
    p.fillRect(image.rect(), ciel);
    // Sky first, over the whole image, since a new QImage has undefined pixels; ground and post
    // then cover parts of it. The + 1 in the post's width keeps it visible on images under 20
    // pixels wide.
    p.fillRect(0, hauteur * 2 / 3, largeur, hauteur / 3, QColor(80, 90, 70));
    p.fillRect(largeur / 3, hauteur / 4, largeur / 20 + 1, hauteur / 2, QColor(60, 60, 60));
    return image;
}

void PrepareFichiers(const fs::path& donnees, const fs::path& pub)
{
    using namespace zr8::test;
    for (const char* ecran : {"Accueil.moz", "Hall.moz", "Parking nord.moz"})
        writeFile(donnees / ecran, "x");
    fs::create_directories(donnees / "Nord");
    fs::create_directories(donnees / "Sud");
    // Builds a camera file as records laid end to end, one per label and in the order given, with
    // just the label filled in.
    const auto cameras = [](std::initializer_list<const char*> libelles) {
        std::string octets;
        for (const char* libelle : libelles) {
            std::string r = RecordVide(15928);
            PoseTexte(r, 8, libelle);
            octets += r;
        }
        return octets;
    };
    // The two folders bear the names of the sites that CapturesDialogues lists for the camera
    // picker.
    writeFile(donnees / "Nord" / "cameras_v1.dat", cameras({"Entree", "Caisse 1", "Quai"}));
    writeFile(donnees / "Sud" / "cameras_v1.dat", cameras({"Parking", "Hall"}));
    fs::create_directories(pub);
    Scene(640, 360).save(QString::fromStdString((pub / "affiche.bmp").string()));
    writeFile(pub / "pub.ini", "affiche.bmp\r\n5\r\n30\r\n");
}

bool CapturesAlarmes(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    TDConsigne consigne;
    consigne.Memo->appendPlainText(QString::fromUtf8("14/12/2026 10:02:11 Vérifier la porte du quai"));
    consigne.Memo->appendPlainText(QString::fromUtf8("14/12/2026 10:05:40 Appeler le gardien de nuit"));
    bool ok = SauveFenetreVerifiee(consigne, dossier / "consignes.png");
    FiltresMessages filtres;
    filtres.DefautPeripherique = true;
    filtres.ListePeripheriquesModifiee = true;
    EntreesSortiesVisu().AlarmesPeripheriques = {{3, 2, "Porte quai"}, {3, 5, "Issue de secours"}};
    Lecteur().ModeLive = 1;
    NombreVoiesMosaique = 4;
    // The window is given the address of the filters, which are declared before it and so outlive
    // it.
    TDAlarmesNetio alarmes(&fenetre, &filtres);
    alarmes.TimerExploitTimer();
    alarmes.resize(560, 110);
    ok &= SauveFenetreVerifiee(alarmes, dossier / "alarmes_peripheriques.png");
    TFenetreInfo info;
    // The accents are single Latin-1 bytes, unlike the UTF-8 memo lines above. A hex escape
    // swallows any hex digits that follow, so a letter from a to f right after one would change
    // the character.
    info.AfficheInfo("CAM1 14-12-2026 10-06-02.jpg a \xE9t\xE9 cr\xE9\xE9");
    // The capture stands before && so that it runs even when an earlier one has failed.
    return SauveFenetreVerifiee(info, dossier / "info.png") && ok;
}

bool CapturesDialogues(const fs::path& dossier)
{
    Choix().ChoixFichierSauvegarde = false;
    TDChoixFichier ecran;
    bool ok = SauveFenetreVerifiee(ecran, dossier / "choix_ecran.png");
    TDChoixDirectX directX;
    ok &= SauveFenetreVerifiee(directX, dossier / "choix_directx.png");
    ListeSites& sites = Visu().Sites;
    sites.Sites = {{"Nord", "", 0}, {"Sud", "", 0}};
    TDChoixCameraMultiSite camera;
    ok &= SauveFenetreVerifiee(camera, dossier / "choix_camera.png");
    TDMaintenanceVisu maintenance(nullptr, [](int voie) {
        EtatThreadsVoie e;
        // The first four panes get growing counts: 125400 and 124980 for pane 0, 126330 and 125850
        // for pane 3. Only pane 0 has the last two counts, and further panes keep the default
        // state.
        if (voie < 4)
            e = {{3, 5, 2, 0}, {125400 + 310 * voie, 124980 + 290 * voie, voie == 0 ? 3560 : 0, voie == 0 ? 3552 : 0}};
        return e;
    });
    return SauveFenetreVerifiee(maintenance, dossier / "maintenance.png") && ok;
}

// A mark over the picture it lies on: its line alone, the key colour letting the picture through.
bool EcritRepere(const fs::path& dossier)
{
    TDRepere repere(1);
    repere.resize(200, 150);
    repere.TimerResizeTimer();
    QImage image = Scene(200, 150);
    QPainter peintre(&image);
    peintre.drawImage(0, 0, TraitRepere(repere));
    // The painter must be finished with the image before the image is saved.
    peintre.end();
    const bool ok = image.save(QString::fromStdString((dossier / "repere.png").string()));
    std::printf("%s repere.png\n", ok ? "wrote" : "could not write");
    return ok;
}

bool CapturesImages(const fs::path& dossier)
{
    TPhotoMagneto photo;
    photo.Image1->setPixmap(QPixmap::fromImage(Scene(160, 120)));
    bool ok = SauveFenetreVerifiee(photo, dossier / "photo.png");
    ok &= EcritRepere(dossier);
    TPublicite publicite;
    publicite.TimerInitTimer();
    // Any full-screen or maximised state is dropped first so that the size below applies; 640 x
    // 360 is that of the affiche.bmp written by PrepareFichiers.
    publicite.setWindowState(Qt::WindowNoState);
    publicite.resize(640, 360);
    return SauveFenetreVerifiee(publicite, dossier / "publicite.png") && ok;
}

} // namespace

bool CapturesAnnexes(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    const DossiersVisualisateur& d = Visu().Dossiers;
    PrepareFichiers(d.DossierDonnees, d.DossierPub);
    const bool alarmes = CapturesAlarmes(fenetre, dossier);
    const bool dialogues = CapturesDialogues(dossier);
    // The first two results are already stored and CapturesImages is called first in the
    // expression, so all three groups run whatever fails.
    return CapturesImages(dossier) && alarmes && dialogues;
}

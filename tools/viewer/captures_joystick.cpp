/*
 * Saves two pictures of the main window with four panes: the pane menu with talk-back on, then the
 * panes with one joystick label marked. Each capture calls `QuatreVoies` for itself, sets the pane
 * flags under the pane's lock, runs the viewer's own functions and saves the result. The camera
 * and model files are written before the talk-back entry is used.
 */
#include "captures_joystick.h"

#include "dessins_captures.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>

#include "tests/support/temp_folder.h"
#include "viewer/shell/voies/commandes_joystick.h"
#include "viewer/live/son/parler_voie.h"
#include "viewer/shell/voies/popup_voies.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/lecteur_principale.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace fs = std::filesystem;

namespace {

// CAM1 with a model file that names its talk-back path.
void CameraParlante(const fs::path& racine)
{
    ParametresCamera c;
    c.FixeLibelle("CAM1");
    c.FixeAdresse("127.0.0.1");
    c.FixePortHttp(9);
    zr8::test::writeFile(racine / "DONNEES" / "cameras_v1.dat",
                         std::string(reinterpret_cast<const char*>(c.octets()), ParametresCamera::Taille));
    fs::create_directories(racine / "DEVICES");
    // The list names the model's file, so "h264.txt" here must match the file written next.
    zr8::test::writeFile(racine / "DEVICES" / "modeles.lst", "H264;h264.txt\r\n");
    zr8::test::writeFile(racine / "DEVICES" / "h264.txt", "#CGI_PARLER:/audio/parler.cgi\r\n");
}

bool CaptureParler(TLecteurPrincipale& fenetre, const fs::path& racine, const fs::path& dossier)
{
    const bool images = QuatreVoies();
    CameraParlante(racine);
    SousVerrouVoie(0, [](FicheVoie& v) { v.SonAutorise = 1; });
    MenuParlerClick(*fenetre.MenuParler, 0, false);
    const QPixmap ecran = EcranMenuVoie(fenetre);
    // Read now, since the second call may change the check mark.
    const bool coche = fenetre.MenuParler->isChecked();
    MenuParlerClick(*fenetre.MenuParler, 0, true);
    // An unchecked entry means no file is saved; when only `images` is false, the file is saved
    // but the result is still false.
    return coche && ecran.save(QString::fromStdString((dossier / "parler.png").string())) && images;
}

bool CaptureJoystick(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    const bool images = QuatreVoies();
    // Panes count from 0, so the second and fourth get the flag. It is set before the titles and
    // icons are refreshed, and the label marked below belongs to pane 3, one of the two.
    for (int voie = 0; voie < 4; ++voie)
        SousVerrouVoie(voie, [voie](FicheVoie& v) { v.PtzAutorise = voie == 1 || voie == 3; });
    AfficheTitresVoies();
    AfficheIconesTitres();
    MarqueLabelsJoystick(fenetre, 3);
    QApplication::processEvents();
    const bool ecrit = fenetre.ZoneVoies->grab().save(QString::fromStdString((dossier / "joystick.png").string()));
    // No pane has the number -1, so this call leaves none marked.
    MarqueLabelsJoystick(fenetre, -1);
    return ecrit && images;
}

} // namespace

bool CapturesParlerJoystick(TLecteurPrincipale& fenetre, const fs::path& racine, const fs::path& dossier)
{
    const bool parler = CaptureParler(fenetre, racine, dossier);
    const bool joystick = CaptureJoystick(fenetre, dossier);
    std::printf("%s parler.png and joystick.png\n", parler && joystick ? "wrote" : "could not write");
    return parler && joystick;
}

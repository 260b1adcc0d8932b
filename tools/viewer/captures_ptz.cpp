/*
 * Captures the PTZ panel and the pane menu from the running main window. The panel is opened
 * through the title commands, saved and closed again before the menu is drawn over four filled
 * panes, so it is out of the way by then.
 */
#include "captures_ptz.h"

#include "dessins_captures.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>

#include "viewer/shell/voies/cmd_ptz.h"
#include "viewer/shell/voies/commandes_titres.h"
#include "viewer/shell/voies/popup_voies.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/lecteur_principale.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

bool EnregistreCapturesPtz(const QPixmap& image, const fs::path& fichier)
{
    // A null pixmap means that no menu picture could be made, and it counts as a failure.
    return !image.isNull() && image.save(QString::fromStdString(fichier.string()));
}

bool CapturePanneau(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    fenetre.TitresCommandes->OpenPtz(1);
    // Asked for after the opening call, and tested because there may be no panel.
    TCmdPtz* panneau = fenetre.TitresCommandes->Panneau();
    if (!panneau)
        return false;
    const bool ecrit = zr8::test::SauveFenetreVerifiee(*panneau, dossier / "ptz.png");
    panneau->close();
    // Lets the closing take effect before the next capture.
    QApplication::processEvents();
    return ecrit;
}

// The menu as a press on pane 1 prepares it, drawn where a right click in the pane opens it, over
// four panes with their pictures.
bool CaptureMenu(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    const bool images = QuatreVoies();
    // The picture is saved before the state of the panes is taken into account, so a file is left
    // to look at even when a pane had no image.
    return EnregistreCapturesPtz(EcranMenuVoie(fenetre), dossier / "menu_voie.png") && images;
}

} // namespace

bool CapturesPtz(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    Droits().AccesLibre = 1;
    const bool panneau = CapturePanneau(fenetre, dossier);
    const bool menu = CaptureMenu(fenetre, dossier);
    std::printf("%s menu_voie.png\n", menu ? "wrote" : "could not write");
    return panneau && menu;
}

/*
 * Fills the look dialog with chosen colours and a name, saves it, then applies the look and saves
 * the main window. The look is global state shared with the other captures, so the last steps
 * remove its file and put the default back in memory.
 */
#include "captures_relooking.h"

#include "dessins_captures.h"

#include "viewer/shell/annexes/d_skins.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/shell/lecteur_principale.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

bool CapturesRelooking(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    // Stands in for the removable drives, so the dialog lists the same one on any machine.
    ServicesAspect().Volumes = [] { return std::vector<VolumeAmovible>{{"/media/usb", "/media/usb (CLE_USB)"}}; };
    TDSkins dialogue(&fenetre);
    dialogue.CouleurTitre->FixeCouleur(0x0000C0);
    dialogue.CouleurFond->FixeCouleur(0x202020);
    dialogue.CouleurBandeau->FixeCouleur(0x303060);
    dialogue.CouleurBoutonFrom->FixeCouleur(0x202080);
    dialogue.CouleurBoutonTo->FixeCouleur(0x4040C0);
    dialogue.CouleurZozivezo->FixeCouleur(0xE0E0FF);
    dialogue.Nom->setText("Magasin Centre");
    dialogue.show();
    bool ok = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "relooking.png");
    dialogue.BoutonOKClick();
    // Drops the substitute once the dialog has done its work.
    ServicesAspect() = ServicesSkins{};
    ApplyLook(fenetre);
    ok = QuatreVoies() && ok;
    // The save stays on the left, so it happens even after an earlier failure.
    ok = zr8::test::SauveFenetreVerifiee(fenetre, dossier / "relooking_applique.png") && ok;
    // The later screenshots keep the default look.
    std::error_code erreur;
    fs::remove(Visu().Dossiers.DossierDonnees / "visualisateur.lck", erreur);
    LookVisu() = Apparence{};
    return ok;
}

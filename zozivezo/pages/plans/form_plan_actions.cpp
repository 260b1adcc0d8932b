// Adding and changing the camera icons and plan buttons of the plans page through their dialogs.
#include <QMouseEvent>

#include "platform/boite_message.h"
#include "zozivezo/pages/plans/d_dlg_bouton.h"
#include "zozivezo/pages/plans/d_dlg_cams.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"

namespace {

using P = ParametresPlan;
using plans::GenreIcone;

// Slots a plan record offers for camera icons and for buttons; the add methods refuse to go beyond
// them.
constexpr int NbIcones = 16, NbBoutons = 50;
constexpr int HautDialogue = 140, GaucheNouvelleCamera = 600, GaucheCamera = 500, GaucheBouton = 350;

// Fills the whole field, with zeros after the text so that no old characters remain. The last byte
// is always 0: in a field of 20, a text of 25 characters keeps its first 19.
void ecritChampTexte(zr8::ListeEnregistrement v, std::size_t i, std::size_t offset, std::size_t largeur,
                     const std::string& texte)
{
    for (std::size_t k = 0; k < largeur; ++k)
        v.fixeOctet(i, offset + k, k < texte.size() && k + 1 < largeur ? uint8_t(texte[k]) : 0);
}

// Stops at the first zero or at the end of the field, so a field filled without a terminator is
// still read within its bounds.
std::string litChampTexte(zr8::ListeEnregistrementConst v, std::size_t i, std::size_t offset, std::size_t largeur)
{
    std::string t;
    for (std::size_t k = 0; k < largeur && v.octet(i, offset + k) != 0; ++k)
        t += char(v.octet(i, offset + k));
    return t;
}

} // namespace

// Tells the user and returns true when the kind's count has reached the maximum. The add methods
// ask before opening their dialog, so no choice is made for nothing.
bool TFormPlan::refuseSiPlein(GenreIcone genre, int maximum)
{
    if (plans::Icones(std::as_const(tampon_), genre).compte() < maximum)
        return false;
    zr8::Boite("maximum atteint", Message(13, "Attention"), zr8::BoiteOk);
    return true;
}

// The position must be set before the dialog runs, because its showEvent uses it. With the window
// at left 100 and top 50, a button dialog asks for 450 and 190. The callers ignore the result code
// and read the exchange values instead.
int TFormPlan::executeA(DlgIconePlan& dialogue, int decalageGauche)
{
    const QRect fenetre = window()->frameGeometry();
    dialogue.PositionGauche = fenetre.left() + decalageGauche;
    dialogue.PositionHaut = fenetre.top() + HautDialogue;
    return ExecuteDialogue(dialogue);
}

// Completes an addition: the caller must have filled the slot already, as the count is raised and
// the icons are redrawn from the buffer here.
void TFormPlan::nouvelleIcone(GenreIcone genre)
{
    auto v = plans::Icones(tampon_, genre);
    v.fixeCompte(v.compte() + 1);
    afficheGenre(genre);
    VerifieModifications();
}

void TFormPlan::AjouteCamera()
{
    ArreteDeplacements();
    if (refuseSiPlein(GenreIcone::Camera, NbIcones))
        return;
    // The dialog reads these values in its constructor, so they must be reset first; otherwise the
    // previous choice would come up again.
    Etat().ChoixCameraPlan = {};
    TFormDlgCams dialogue(this);
    executeA(dialogue, GaucheNouvelleCamera);
    const ChoixIconeCamera& choix = Etat().ChoixCameraPlan;
    const int slot = plans::PremierLibre(tampon_, GenreIcone::Camera);
    // Camera stays at 0 when nothing was accepted. A slot below 0 means none is free, which is
    // tested apart from the count.
    if (choix.Camera < 1 || slot < 0)
        return;
    auto v = tampon_.IconesCameras();
    // Erasing the slot first removes what a deleted icon may have left in the bytes not written
    // below.
    v.efface(std::size_t(slot));
    // A new icon starts at 50, 50 in the plan and is then moved with the mouse.
    v.fixeEntier(std::size_t(slot), P::IconeX, 50);
    v.fixeEntier(std::size_t(slot), P::IconeY, 50);
    v.fixeEntier(std::size_t(slot), P::IconeId, choix.Camera);
    v.fixeEntier(std::size_t(slot), P::IconeEnregistreur, 1);
    ecritChampTexte(v, std::size_t(slot), P::IconeLibelle, P::LargeurIconeLibelle, choix.Image);
    nouvelleIcone(GenreIcone::Camera);
}

void TFormPlan::ModifieCamera()
{
    ArreteDeplacements();
    // Works on the selected icon only, and does nothing when the selection is empty or of another
    // kind.
    if (genreSelection_ != GenreIcone::Camera || indexSelection_ < 0)
        return;
    const std::size_t i = std::size_t(indexSelection_);
    auto v = tampon_.IconesCameras();
    // The current camera and picture name are handed over before the dialog is created, so that it
    // opens on them.
    Etat().ChoixCameraPlan = {v.entier(i, P::IconeId),
                              litChampTexte(std::as_const(tampon_).IconesCameras(), i, P::IconeLibelle, P::LargeurIconeLibelle)};
    TFormDlgCams dialogue(this);
    executeA(dialogue, GaucheCamera);
    const ChoixIconeCamera& choix = Etat().ChoixCameraPlan;
    // A cancel has set Camera to 0 and leaves the icon as it was. On acceptance the position is
    // not written, so the icon stays in place.
    if (choix.Camera > 0) {
        v.fixeEntier(i, P::IconeId, choix.Camera);
        v.fixeEntier(i, P::IconeEnregistreur, 1);
        ecritChampTexte(v, i, P::IconeLibelle, P::LargeurIconeLibelle, choix.Image);
    }
    AfficheCameras();
    VerifieModifications();
}

void TFormPlan::AjouteBouton()
{
    ArreteDeplacements();
    if (refuseSiPlein(GenreIcone::Bouton, NbBoutons))
        return;
    // In order: no target, kind 1 (a plan), no preset and no picture. The target 0 makes the
    // dialog open without an object selected.
    Etat().ChoixBoutonPlan = {0, 1, 0, {}};
    TFormDlgBouton dialogue(this);
    executeA(dialogue, GaucheBouton);
    const ChoixIconeBouton& choix = Etat().ChoixBoutonPlan;
    // The free slot is looked for after the dialog has closed, on the buffer as it then stands.
    const int slot = plans::PremierLibre(tampon_, GenreIcone::Bouton);
    if (choix.Cible < 1 || slot < 0)
        return;
    auto v = tampon_.Boutons();
    v.efface(std::size_t(slot));
    v.fixeEntier(std::size_t(slot), P::IconeX, 50);
    v.fixeEntier(std::size_t(slot), P::IconeY, 50);
    v.fixeEntier(std::size_t(slot), P::BoutonCible, choix.Cible);
    v.fixeOctet(std::size_t(slot), P::BoutonGenre, choix.Genre);
    v.fixeOctet(std::size_t(slot), P::BoutonPreset, choix.Preset);
    // Written last among the fields, the picture name is cut to fit with its closing zero.
    ecritChampTexte(v, std::size_t(slot), P::BoutonTexte, P::LargeurBoutonTexte, choix.Image);
    nouvelleIcone(GenreIcone::Bouton);
}

void TFormPlan::ModifieBouton()
{
    ArreteDeplacements();
    if (genreSelection_ != GenreIcone::Bouton || indexSelection_ < 0)
        return;
    const std::size_t i = std::size_t(indexSelection_);
    auto v = tampon_.Boutons();
    // The values follow the order target, kind, preset, picture, the same as in the reset made by
    // AjouteBouton.
    Etat().ChoixBoutonPlan = {v.entier(i, P::BoutonCible), v.octet(i, P::BoutonGenre), v.octet(i, P::BoutonPreset),
                              litChampTexte(std::as_const(tampon_).Boutons(), i, P::BoutonTexte, P::LargeurBoutonTexte)};
    TFormDlgBouton dialogue(this);
    executeA(dialogue, GaucheBouton);
    const ChoixIconeBouton& choix = Etat().ChoixBoutonPlan;
    // Target, kind and preset are replaced together, since the target's id means a plan or a
    // camera depending on the kind.
    if (choix.Cible >= 1) {
        v.fixeEntier(i, P::BoutonCible, choix.Cible);
        v.fixeOctet(i, P::BoutonGenre, choix.Genre);
        v.fixeOctet(i, P::BoutonPreset, choix.Preset);
        ecritChampTexte(v, i, P::BoutonTexte, P::LargeurBoutonTexte, choix.Image);
    }
    AfficheBoutons();
    // Runs after a cancel too; the buffer is then unchanged, so the check finds no new difference.
    VerifieModifications();
}

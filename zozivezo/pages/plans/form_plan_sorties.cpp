// Adding and changing the command icons (device outputs) and state icons (device inputs) of the
// plans page through the output-command and input-state dialogs and their exchange blocks.
#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/pages/outputs/form_dlg_etat.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "libs/store/etat_programme.h"

namespace {

using P = ParametresPlan;
using plans::GenreIcone;

constexpr int NbIconesSorties = 16, GaucheDialogueSorties = 500, HautDialogueSorties = 140;

// Leaves the position alone, so that changing a command keeps its icon in place; an addition has
// to set X and Y itself.
void ecritCommande(zr8::ListeEnregistrement v, std::size_t i, const ResultatCommande& r)
{
    v.fixeEntier(i, P::IconeId, r.IdPeripherique);
    v.fixeEntier(i, P::IconeNumero, r.NumeroSortie);
    v.fixeOctet(i, P::CommandeBascule, r.Stable);
    v.fixeEntier(i, P::CommandeDureeImpulsion, r.Duree);
}

void ecritEtat(zr8::ListeEnregistrement v, std::size_t i, const ResultatEtat& r)
{
    v.fixeEntier(i, P::IconeId, r.IdPeripherique);
    v.fixeEntier(i, P::IconeNumero, r.NumeroEntree);
}

} // namespace

// The offsets count from the frame of the top-level window, not from the page: a frame at (100,
// 50) with an offset of 500 puts the dialog at (600, 190). The position is set before the dialog
// runs.
int TFormPlan::executeA(DlgChoixES& dialogue, int decalageGauche)
{
    const QRect fenetre = window()->frameGeometry();
    dialogue.PositionGauche = fenetre.left() + decalageGauche;
    dialogue.PositionHaut = fenetre.top() + HautDialogueSorties;
    return ExecuteDialogue(dialogue);
}

void TFormPlan::AjouteCommande()
{
    ArreteDeplacements();
    if (refuseSiPlein(GenreIcone::Commande, NbIconesSorties))
        return;
    // The block is the exchange with the dialog: filled before the dialog is built, read after it
    // closes. Starting from device 0 means that an untouched block is read as no choice, and no
    // icon is added.
    Etat().ResultatDlgCommande = {0, 1, 0, 2};
    TFormDlgCommande dialogue(this);
    executeA(dialogue, GaucheDialogueSorties);
    const ResultatCommande& r = Etat().ResultatDlgCommande;
    // The free slot is looked up after the dialog has closed, on the buffer as it then stands.
    const int slot = plans::PremierLibre(tampon_, GenreIcone::Commande);
    if (r.IdPeripherique < 1 || slot < 0)
        return;
    auto v = tampon_.IconesCommandes();
    // Wipes what a former icon may have left in the slot, such as its position, before the new
    // fields are written.
    v.efface(std::size_t(slot));
    // Percentages, not pixels: the icon's top-left corner goes to the middle of the plan, x = 400
    // on a picture 800 wide.
    v.fixeEntier(std::size_t(slot), P::IconeX, 50);
    v.fixeEntier(std::size_t(slot), P::IconeY, 50);
    ecritCommande(v, std::size_t(slot), r);
    nouvelleIcone(GenreIcone::Commande);
}

void TFormPlan::ModifieCommande()
{
    ArreteDeplacements();
    if (genreSelection_ != GenreIcone::Commande || indexSelection_ < 0)
        return;
    const std::size_t i = std::size_t(indexSelection_);
    auto v = tampon_.IconesCommandes();
    // Preloads the dialog with the icon's current values, in the order of the block's fields. If
    // the block comes back unchanged, the same values are written again.
    Etat().ResultatDlgCommande = {v.entier(i, P::IconeId), v.entier(i, P::IconeNumero), v.octet(i, P::CommandeBascule),
                                  v.entier(i, P::CommandeDureeImpulsion)};
    TFormDlgCommande dialogue(this);
    executeA(dialogue, GaucheDialogueSorties);
    const ResultatCommande& r = Etat().ResultatDlgCommande;
    if (r.IdPeripherique < 1)
        return;
    ecritCommande(v, i, r);
    AfficheCommandes();
    VerifieModifications();
}

void TFormPlan::AjouteEtat()
{
    ArreteDeplacements();
    if (refuseSiPlein(GenreIcone::Etat, NbIconesSorties))
        return;
    // Same exchange as for commands, through a separate block: device 0 stands for no choice, and
    // 1 is the input number proposed at the start.
    Etat().ResultatDlgEtat = {0, 1};
    TFormDlgEtat dialogue(this);
    executeA(dialogue, GaucheDialogueSorties);
    const ResultatEtat& r = Etat().ResultatDlgEtat;
    const int slot = plans::PremierLibre(tampon_, GenreIcone::Etat);
    if (r.IdPeripherique < 1 || slot < 0)
        return;
    auto v = tampon_.IconesEtats();
    v.efface(std::size_t(slot));
    v.fixeEntier(std::size_t(slot), P::IconeX, 50);
    v.fixeEntier(std::size_t(slot), P::IconeY, 50);
    ecritEtat(v, std::size_t(slot), r);
    nouvelleIcone(GenreIcone::Etat);
}

void TFormPlan::ModifieEtat()
{
    ArreteDeplacements();
    // The selection must be a state icon, since its index is used directly in the list of states.
    if (genreSelection_ != GenreIcone::Etat || indexSelection_ < 0)
        return;
    const std::size_t i = std::size_t(indexSelection_);
    auto v = tampon_.IconesEtats();
    Etat().ResultatDlgEtat = {v.entier(i, P::IconeId), v.entier(i, P::IconeNumero)};
    TFormDlgEtat dialogue(this);
    executeA(dialogue, GaucheDialogueSorties);
    const ResultatEtat& r = Etat().ResultatDlgEtat;
    // Without a device the entry keeps its former values and nothing is redrawn.
    if (r.IdPeripherique < 1)
        return;
    ecritEtat(v, i, r);
    AfficheEtats();
    VerifieModifications();
}

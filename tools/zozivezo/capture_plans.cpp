#include "tools/zozivezo/capture_plans.h"

#include <string>
#include <utility>

#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/pages/outputs/form_dlg_etat.h"
#include "zozivezo/pages/plans/d_dlg_bouton.h"
#include "zozivezo/pages/plans/d_dlg_cams.h"
#include "zozivezo/window/form_reglage.h"

namespace {

using P = ParametresPlan;

const P& planDemo() { return Tables().ParametresPlans[0]; }

// The NUL-ended text of `largeur` bytes at `decalage` of entry i.
template <class Liste> std::string texte(const Liste& liste, std::size_t i, std::size_t decalage, std::size_t largeur)
{
    std::string t;
    for (std::size_t c = 0; c < largeur && liste.octet(i, decalage + c) != 0; ++c)
        t += char(liste.octet(i, decalage + c));
    return t;
}

template <class D> QWidget* affiche(D* dialogue)
{
    dialogue->show();
    return dialogue;
}

} // namespace

QWidget* VueBoutonPlan(TFormReglage&)
{
    const auto boutons = planDemo().Boutons();
    Etat().ChoixBoutonPlan = {boutons.entier(1, P::BoutonCible), boutons.octet(1, P::BoutonGenre),
                              boutons.octet(1, P::BoutonPreset), texte(boutons, 1, P::BoutonTexte, P::LargeurBoutonTexte)};
    return affiche(new TFormDlgBouton(nullptr));
}

QWidget* VueCameraPlan(TFormReglage&)
{
    const auto cameras = planDemo().IconesCameras();
    Etat().ChoixCameraPlan = {cameras.entier(0, P::IconeId), texte(cameras, 0, P::IconeLibelle, P::LargeurIconeLibelle)};
    return affiche(new TFormDlgCams(nullptr));
}

QWidget* VueDlgCommande(TFormReglage& fenetre)
{
    const auto sorties = planDemo().IconesCommandes();
    Etat().ResultatDlgCommande = {sorties.entier(0, P::IconeId), sorties.entier(0, P::IconeNumero),
                                  sorties.octet(0, P::CommandeBascule), sorties.entier(0, P::CommandeDureeImpulsion)};
    return affiche(new TFormDlgCommande(&fenetre));
}

QWidget* VueDlgEtat(TFormReglage& fenetre)
{
    const auto etats = planDemo().IconesEtats();
    Etat().ResultatDlgEtat = {etats.entier(0, P::IconeId), etats.entier(0, P::IconeNumero)};
    return affiche(new TFormDlgEtat(&fenetre));
}

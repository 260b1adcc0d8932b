#include "viewer/panes/plan_voie.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "viewer/panes/bdd/etapes_bdd.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_plans.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_visualisateur.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_multisite.h"
#include "libs/store/enregistrements/parametres_plan.h"

namespace {

// What a plan record gives the pane: its label, picture and capped numbers of shown controls.
struct PlanLu {
    std::string Libelle, Image;
    int32_t Icones = 0, Indicateurs = 0, Commandes = 0, Boutons = 0;
};

int32_t Borne(std::size_t n, int32_t cap)
{
    return static_cast<int32_t>(std::min<std::size_t>(n, static_cast<std::size_t>(cap)));
}

bool CommandesPermises()
{
    const DroitsVisu& d = Droits();
    return DansPlageHoraire() && (d.AccesLibre || !d.FicheUtilisateur.MasquerCommandes());
}

template <class Plan> std::optional<PlanLu> Cherche(const char* libelle)
{
    const auto plans = LitEnregistrements<Plan>(Visu().Dossiers.DossierDonnees / "plans_v1.dat");
    if (!plans)
        return std::nullopt;
    for (const Plan& p : *plans) {
        if (p.Libelle() != libelle)
            continue;
        PlanLu lu{std::string(p.Libelle()), std::string(p.ImagePlan())};
        lu.Icones = Borne(p.IconesCameras().nbEntrees(), MaxIconesPlan);
        lu.Boutons = Borne(p.Boutons().nbEntrees(), MaxBoutonsPlan);
        if constexpr (std::is_same_v<Plan, ParametresPlan>) {
            lu.Indicateurs = Borne(p.IconesEtats().nbEntrees(), MaxIconesPlan);
            if (CommandesPermises())
                lu.Commandes = Borne(p.IconesCommandes().nbEntrees(), MaxIconesPlan);
        }
        return lu;
    }
    return std::nullopt;
}

int32_t IndexPlan(const std::string& libelle)
{
    for (int32_t n = 0; n < NombrePlans; ++n)
        if (libelle == TablePlans[n].NomPlan)
            return n;
    return 0;
}

} // namespace

PlanEnVoie& PlanVoie()
{
    static PlanEnVoie etat;
    return etat;
}

bool ChargePlanVoie(int voie, const char* libelle)
{
    const std::optional<PlanLu> lu = Visu().Mots.ModeMultiSites ? Cherche<ParametresPlanMultiSite>(libelle)
                                                                 : Cherche<ParametresPlan>(libelle);
    if (!lu)
        return false;
    if (SurfaceMosaique* surface = Surface()) {
        surface->MasqueTitre(voie + 1);
        const std::string chemin = CheminImagePlan(Visu().Dossiers.DossierPlans, lu->Image);
        surface->ChargeImagePlan(voie + 1, chemin.c_str());
    }
    PlanAffiche = IndexPlan(lu->Libelle);
    PlanEnVoie& etat = PlanVoie();
    etat.NombreIconesAffichees = lu->Icones;
    etat.NombreIndicateursAffiches = lu->Indicateurs;
    etat.NombreCommandesAffichees = lu->Commandes;
    etat.NombreBoutonsAffiches = lu->Boutons;
    if (CreationControlesPlan())
        CreationControlesPlan()(voie);
    return true;
}

std::function<void(int voie)>& CreationControlesPlan()
{
    static std::function<void(int)> creation;
    return creation;
}

std::function<void()>& RepositionnementPlan()
{
    static std::function<void()> repositionnement;
    return repositionnement;
}

// The plan table and its branch: camera icons of admitted cameras, outputs and indicators of
// known devices, buttons.
#include <algorithm>

#include "platform/cp1252.h"
#include "viewer/panes/bdd/etapes_bdd.h"
#include "viewer/panes/bdd/remplit_camera.h"
#include "viewer/base/texte_borne.h"
#include "libs/store/plans/numerotation_plans.h"

namespace {

// Clears the slot just past the last kept plan and writes its id, name and picture path.
// NombrePlans does not move until AjouteNoeudPlan, so a plan that is opened but given no node
// leaves its slot to the next one. The caller must have checked NombrePlans < MaxPlans first.
FichePlan& OuvrePlan(int32_t id, const std::string& libelle, const std::string& image, const ContexteBdd& contexte)
{
    FichePlan& plan = TablePlans[NombrePlans];
    plan = FichePlan{};
    plan.IdPlan = id;
    CopieTexte(plan.NomPlan, libelle, 20);
    CopieTexte(plan.ImagePlan, CheminImagePlan(contexte.Plans, image), 300);
    return plan;
}

// Puts camera icon k at the next icon place.
template <class Plan>
void AjouteIcone(TravailBdd& t, FichePlan& plan, const Plan& source, std::size_t k, const ParametresCamera& camera,
                 int32_t position, const Admission& admission, const ServiceCamera& service)
{
    const auto icones = source.IconesCameras();
    // Icons fill the arrays without gaps: i counts the icons taken, while k stays the entry in the
    // source list. Texts and coordinates are read at k and stored at i.
    const int32_t i = plan.NombreIcones++;
    FicheCamera& fiche = plan.Icones[i];
    fiche = FicheCamera{};
    RemplitCamera(fiche, camera, position, admission, service, t.Resultat.Presences);
    CopieTexte(fiche.LibelleIcone, TexteEntree(source, Plan::ChampIconesCameras, k, Plan::IconeLibelle, 21), 20);
    plan.IconeX[i] = icones.entier(k, Plan::IconeX);
    plan.IconeY[i] = icones.entier(k, Plan::IconeY);
}

// No button is filtered out, so entry k of the source becomes button k of the plan and the count
// is simply set at the end.
template <class Plan>
void AjouteBoutons(TravailBdd& t, FichePlan& plan, const Plan& source)
{
    const auto boutons = source.Boutons();
    for (std::size_t k = 0; k < boutons.nbEntrees(); ++k) {
        BoutonPlan& bouton = plan.Boutons[k];
        bouton.TypeBouton = boutons.octet(k, Plan::BoutonGenre);
        CopieTexte(bouton.TexteBouton, TexteEntree(source, Plan::ChampBoutons, k, Plan::BoutonTexte, 21), 20);
        bouton.NumeroPreset = boutons.octet(k, Plan::BoutonPreset);
        bouton.CibleBouton = boutons.entier(k, Plan::BoutonCible);
        plan.BoutonX[k] = boutons.entier(k, Plan::IconeX);
        plan.BoutonY[k] = boutons.entier(k, Plan::IconeY);
        // The caption is worked out from the button's type, target and preset, so this call has to
        // follow the lines that set them.
        NommeBoutonPlan(t.Sources, bouton);
    }
    plan.NombreBoutons = static_cast<int32_t>(boutons.nbEntrees());
}

// Gives the first device with this id, or null when there is none. The pointer goes into `liste`,
// so it holds only while that vector is left unchanged.
const ParametresPeripherique* Peripherique(const std::vector<ParametresPeripherique>& liste, int32_t id)
{
    const auto p = std::find_if(liste.begin(), liste.end(), [&](const ParametresPeripherique& d) { return d.Id() == id; });
    return p == liste.end() ? nullptr : &*p;
}

// An output whose device is not in the list takes no slot. With entries for devices 4, 9 and 5 and
// no device 9 in the list, entry 0 becomes command 0 and entry 2 becomes command 1. CommandeX and
// CommandeY use the same index i as Commandes and must stay in step with it.
void AjouteSorties(FichePlan& plan, const ParametresPlan& source, const std::vector<ParametresPeripherique>& liste)
{
    const auto sorties = source.IconesCommandes();
    for (std::size_t k = 0; k < sorties.nbEntrees(); ++k) {
        const ParametresPeripherique* d = Peripherique(liste, sorties.entier(k, ParametresPlan::IconeId));
        if (d == nullptr)
            continue;
        const int32_t i = plan.NombreCommandes++;
        CommandePlan& c = plan.Commandes[i];
        c.TypePeripherique = d->TypePeripherique();
        c.CleCameraPeripherique = d->IdCamera();
        c.IdPeripherique = d->Id();
        CopieTexte(c.NomReseau, d->AdresseIp(), 20);
        CopieTexte(c.NomPeripherique, d->Libelle(), 20);
        c.NumeroSortie = sorties.entier(k, ParametresPlan::IconeNumero);
        c.Impulsion = sorties.octet(k, ParametresPlan::CommandeBascule);
        c.DureeImpulsion = sorties.entier(k, ParametresPlan::CommandeDureeImpulsion);
        plan.CommandeX[i] = sorties.entier(k, ParametresPlan::IconeX);
        plan.CommandeY[i] = sorties.entier(k, ParametresPlan::IconeY);
    }
}

// Packs the indicators as AjouteSorties packs the outputs: an entry with no matching device is
// skipped, and the coordinates share index i with Indicateurs.
void AjouteIndicateurs(FichePlan& plan, const ParametresPlan& source, const std::vector<ParametresPeripherique>& liste)
{
    const auto etats = source.IconesEtats();
    for (std::size_t k = 0; k < etats.nbEntrees(); ++k) {
        const ParametresPeripherique* d = Peripherique(liste, etats.entier(k, ParametresPlan::IconeId));
        if (d == nullptr)
            continue;
        const int32_t i = plan.NombreIndicateurs++;
        IndicateurPlan& e = plan.Indicateurs[i];
        e.IdPeripherique = d->Id();
        CopieTexte(e.NomReseau, d->AdresseIp(), 20);
        CopieTexte(e.NomPeripherique, d->Libelle(), 20);
        e.NumeroEntree = etats.entier(k, ParametresPlan::IconeNumero);
        plan.IndicateurX[i] = etats.entier(k, ParametresPlan::IconeX);
        plan.IndicateurY[i] = etats.entier(k, ParametresPlan::IconeY);
    }
}

// The camera icons of a single-recorder plan: the first admitted camera of each icon's id.
void AjouteIconesSimples(TravailBdd& t, FichePlan& plan, const ParametresPlan& source, const ServiceCamera& service)
{
    const RegleAdmission regle = RegleCameras(t.Contexte);
    const auto icones = source.IconesCameras();
    const auto& cameras = service.Site->ListeCameras();
    for (std::size_t k = 0; k < icones.nbEntrees(); ++k) {
        const int32_t id = icones.entier(k, ParametresPlan::IconeId);
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            // Admission is tested before the id, so a refused camera with the wanted id is passed
            // over and a later admitted one with the same id can still take the icon.
            const auto admission = AdmetCamera(t.Contexte, cameras[i], regle);
            if (!admission)
                continue;
            // Written once an admitted camera is met, before its id is compared: the plan gets the
            // site name even when the icon finds no camera.
            CopieTexte(plan.NomSitePlan, service.Site->Nom, 20);
            if (cameras[i].Id() == id) {
                // The position counts from 1 over the whole camera list, refused cameras included:
                // the camera at index 4 gets 5.
                AjouteIcone(t, plan, source, k, cameras[i], static_cast<int32_t>(i + 1), *admission, service);
                break;
            }
        }
    }
}

NoeudArbre RacinePlans()
{
    return {"Plans", TexteRacinePlans, ImageRacinePlans, -1, {}};
}

// Keeps the plan opened last: the node takes its name and its index in TablePlans, and only then
// does the count move on. Incrementing first would point the node at the next slot.
void AjouteNoeudPlan(NoeudArbre& racine)
{
    racine.Enfants.push_back({TablePlans[NombrePlans].NomPlan, 0, ImagePlan, NombrePlans, {}});
    ++NombrePlans;
}

} // namespace

// The branch is added even when there is no plan list; it then holds the root alone.
void PlansSimples(TravailBdd& t)
{
    NoeudArbre racine = RacinePlans();
    const FichiersSite& site = t.Sources.Site(0);
    const std::vector<ParametresPlan>* plans = t.Sources.Plans();
    const std::vector<ParametresPeripherique>* peripheriques = t.Sources.Peripheriques();
    if (plans != nullptr) {
        const RegleAdmission regle = RegleCameras(t.Contexte);
        // One number per plan, read below with the same index as *plans; a plan numbered 0 is left
        // out of the table and the tree.
        const std::vector<int32_t> numeros =
            NumerotePlans({*plans, site.ListeCameras(), peripheriques},
                          [&](const ParametresCamera& camera) { return AdmetCamera(t.Contexte, camera, regle).has_value(); });
        ServiceCamera service{&site, site.PremierEnregistreur(), {}};
        // The recorder address is resolved once for all plans, and only when there is a recorder
        // and at least one plan to show. Otherwise the address stays empty.
        if (service.Enregistreur != nullptr && std::any_of(numeros.begin(), numeros.end(), [](int32_t n) { return n > 0; }))
            service.Adresse = t.Sources.Resout(service.Enregistreur->AdresseServeur(), t.Resultat);
        for (std::size_t p = 0; p < plans->size() && NombrePlans < MaxPlans; ++p) {
            if (numeros[p] == 0)
                continue;
            const ParametresPlan& source = (*plans)[p];
            FichePlan& plan = OuvrePlan(source.Id(), source.Libelle(), source.ImagePlan(), t.Contexte);
            AjouteIconesSimples(t, plan, source, service);
            // Without a device list the plan keeps its camera icons only; the buttons depend on
            // this test as well.
            if (peripheriques != nullptr) {
                AjouteSorties(plan, source, *peripheriques);
                AjouteIndicateurs(plan, source, *peripheriques);
                AjouteBoutons(t, plan, source);
            }
            AjouteNoeudPlan(racine);
        }
    }
    t.Resultat.Branches.push_back(std::move(racine));
}

void PlansMultiSite(TravailBdd& t)
{
    NoeudArbre racine = RacinePlans();
    const std::vector<ParametresPlanMultiSite>* plans = t.Sources.PlansMultiSite();
    const RegleAdmission regle{t.Contexte.Live, t.Contexte.Live, true};
    for (std::size_t p = 0; plans != nullptr && p < plans->size() && NombrePlans < MaxPlans; ++p) {
        const ParametresPlanMultiSite& source = (*plans)[p];
        FichePlan& plan = OuvrePlan(source.Id(), source.Libelle(), source.ImagePlan(), t.Contexte);
        const auto icones = source.IconesCameras();
        for (std::size_t k = 0; k < icones.nbEntrees(); ++k)
            for (int s = 0; s < t.Sources.NombreSites() && plan.NombreIcones < MaxIconesPlan; ++s) {
                const FichiersSite& site = t.Sources.Site(s);
                const auto& cameras = site.ListeCameras();
                for (std::size_t i = 0; site.PremierEnregistreur() && i < cameras.size(); ++i) {
                    // The rights are looked up only for a camera with the icon's id; the others
                    // get nullopt and are skipped in the same way as a refused one. A site without
                    // a recorder never enters this loop.
                    const auto admission = cameras[i].Id() == icones.entier(k, ParametresPlanMultiSite::IconeId)
                                               ? AdmetCamera(t.Contexte, cameras[i], regle)
                                               : std::nullopt;
                    if (!admission)
                        continue;
                    // Each icon taken overwrites the name, so the plan ends up with the site of
                    // its last icon.
                    CopieTexte(plan.NomSitePlan, site.Nom, 20);
                    AjouteIcone(t, plan, source, k, cameras[i], static_cast<int32_t>(i + 1), *admission,
                                ServiceCamera{&site, site.PremierEnregistreur(), site.Adresse});
                    break;
                }
            }
        AjouteBoutons(t, plan, source);
        // A plan with neither icon nor button gets no node, and the next OuvrePlan clears and
        // reuses its slot.
        if (plan.NombreIcones > 0 || plan.NombreBoutons > 0)
            AjouteNoeudPlan(racine);
    }
    t.Resultat.Branches.push_back(std::move(racine));
}

// Captions of plan buttons.
#include <algorithm>
#include <cstdio>

#include "viewer/panes/bdd/etapes_bdd.h"
#include "viewer/base/texte_borne.h"

namespace {

// A button of another type keeps an empty caption.
constexpr uint8_t BoutonAutrePlan = 1, BoutonPresetCamera = 2;

// Gives the first entry with this id, or null when the list is absent or has no such id.
template <class Plan>
const Plan* ChercheParId(const std::vector<Plan>* liste, int32_t id)
{
    if (liste == nullptr)
        return nullptr;
    const auto p = std::find_if(liste->begin(), liste->end(), [&](const Plan& e) { return e.Id() == id; });
    return p == liste->end() ? nullptr : &*p;
}

std::string LibellePlan(SourcesBdd& sources, int32_t id)
{
    if (sources.Contexte().MultiSite) {
        const auto* plan = ChercheParId(sources.PlansMultiSite(), id);
        return plan ? plan->Libelle() : std::string();
    }
    const auto* plan = ChercheParId(sources.Plans(), id);
    return plan ? plan->Libelle() : std::string();
}

// Presets count from 1 and names from 0: preset 3 reads name 2. A preset outside 1 to 16, or one
// without a name, shows its number instead, as in "Hall (Preset 3)". The longest named form is 20
// + 2 + 25 + 1 = 48 characters, which fits the 50 of the caption.
std::string LegendePreset(const ParametresCamera& camera, int preset)
{
    const int i = preset - 1;
    const std::string nom = i >= 0 && i < 16 ? camera.NomPreset(i) : std::string();
    char legende[80];
    if (!nom.empty())
        std::snprintf(legende, sizeof legende, "%.20s (%.25s)", camera.Libelle().c_str(), nom.c_str());
    else
        std::snprintf(legende, sizeof legende, "%.20s (Preset %d)", camera.Libelle().c_str(), i + 1);
    return legende;
}

} // namespace

void NommeBoutonPlan(SourcesBdd& sources, BoutonPlan& bouton)
{
    // Cleared first, so each early return leaves an empty caption and not an old one.
    std::fill(std::begin(bouton.LegendeBouton), std::end(bouton.LegendeBouton), '\0');
    if (sources.Contexte().MultiZones)
        return;
    if (bouton.TypeBouton == BoutonAutrePlan) {
        CopieTexte(bouton.LegendeBouton, LibellePlan(sources, bouton.CibleBouton), 50);
        return;
    }
    if (bouton.TypeBouton != BoutonPresetCamera)
        return;
    // Sites are searched in order and the first one that has the camera id gives the caption.
    for (int s = 0; s < sources.NombreSites(); ++s)
        if (const auto* camera = ChercheParId(&sources.Site(s).ListeCameras(), bouton.CibleBouton)) {
            CopieTexte(bouton.LegendeBouton, LegendePreset(*camera, bouton.NumeroPreset), 50);
            return;
        }
}

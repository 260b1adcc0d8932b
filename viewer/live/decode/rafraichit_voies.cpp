/*
 * Applies the timed changes of the pane and plan records and reports what the display must redraw.
 * Pane fields are touched under the pane's lock, one pane at a time; the preview picture is
 * guarded by its hand-off instead. Waiting and drawing are left to the callbacks of the caller.
 */
#include "viewer/live/decode/rafraichit_voies.h"

#include <algorithm>
#include <array>

#include "viewer/panes/horloge_marques.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"

namespace {

constexpr int VoiesAffichees = 16;
constexpr int64_t AttenteCoupureMs = 500, AttenteRepriseMs = 1000;

} // namespace

void FinZoomTemporise(int voie, int64_t maintenant)
{
    SousVerrouVoie(voie, [maintenant](FicheVoie& v) {
        // A duration of 0 sets no end. Started at 100 for 5 seconds, the zoom ends on the first
        // call at 105 or later.
        if (v.ZoomActif && v.DureeZoom > 0 && !v.ZoomManuel && maintenant - v.DebutZoom >= v.DureeZoom) {
            v.ZoomActif = 0;
            v.ZoomApplique = 0;
            v.ZoomRaz = 1;
        }
    });
}

std::vector<ChangementIcone> ChangementsIconesPlan(FichePlan& plan, int nombre, int32_t heureMarques)
{
    nombre = std::clamp(nombre, 0, MaxIconesPlan);
    // Old marks go first, so an icon whose alarm has just expired is reported by this same call.
    for (int j = 0; j < nombre; ++j)
        if (plan.AlarmesIcones[j] && heureMarques - plan.HeuresAlarmesIcones[j] > DureeMarque)
            plan.AlarmesIcones[j] = 0;
    std::vector<ChangementIcone> changements;
    for (int j = 0; j < nombre; ++j)
        if (plan.AlarmesIcones[j] != plan.AlarmesIconesAffichees[j]) {
            // Noted as drawn at once, so a change is returned a single time and the caller must
            // apply it.
            plan.AlarmesIconesAffichees[j] = plan.AlarmesIcones[j];
            changements.push_back({j, plan.AlarmesIcones[j] != 0});
        }
    return changements;
}

bool PrendImageVignette(std::vector<uint8_t>& image)
{
    bool active = false;
    SousVerrouVoie(VoieApercu, [&](FicheVoie& v) { active = v.VoieActive != 0; });
    TamponsRemise& remise = TableVoies[VoieApercu].Remise;
    // Held, the picture is not written by the decode thread while it is copied.
    const TamponsRemise::ImageRemise prise = remise.Tient();
    const bool copiee = prise.Octets != nullptr && active;
    if (copiee)
        image.assign(prise.Octets, prise.Octets + std::max(prise.Taille, 0));
    // Let go on every path, and only after the copy, since the bytes belong to the hand-off.
    remise.Relache();
    return copiee;
}

bool RelanceDemandee(const std::function<void(int64_t)>& attente, const std::function<void(int)>& imageNonConnectee)
{
    std::array<uint8_t, VoiesAffichees> actives{};
    bool demandee = false;
    // The loop runs to the end even after a request is found: every state must be saved, and
    // requests from several panes make one restart.
    for (int i = 0; i < VoiesAffichees; ++i)
        SousVerrouVoie(i, [&](FicheVoie& v) {
            actives[i] = v.VoieActive;
            if (v.DemandeRelance) {
                v.DemandeRelance = 0;
                demandee = true;
            }
        });
    if (!demandee)
        return false;
    const auto rend = [&actives] {
        for (int i = 0; i < VoiesAffichees; ++i)
            SousVerrouVoie(i, [&](FicheVoie& v) { v.VoieActive = actives[i]; });
    };
    for (int i = 0; i < VoiesAffichees; ++i)
        SousVerrouVoie(i, [](FicheVoie& v) { v.VoieActive = 0; });
    attente(AttenteCoupureMs);
    for (int i = 0; i < VoiesAffichees; ++i)
        if (actives[i])
            imageNonConnectee(i);
    rend();
    attente(AttenteRepriseMs);
    // Writes the saved states again, over whatever VoieActive became during the wait.
    rend();
    return true;
}

// The restart of the panes of the mosaic: idle, logo and reset, layout, then each pane back on
// its camera or its plan; and the title texts.
#include <string>

#include "platform/clock.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/etat_lecteur.h"

namespace {

constexpr int VoiesEcranRelanceVoies = 16;
constexpr int64_t AttenteLiaisonLenteMs = 100;

// The pane's plan goes idle and is shown again from the plan file: its label stays, its camera
// fields are cleared.
std::string PrepareRelancePlan(FicheVoie& v)
{
    v.PlanACharger = 1;
    PlanVoie().CheminPlanCourant = std::string(v.ImagePlan).substr(0, 200);
    v.VoieActive = v.LectureActive = 0;
    v.EmplacementAffichage = -1;
    v.CleCamera = v.CleGlobale = -1;
    v.EnregistrementEnCours = v.EnregistrementLance = 0;
    v.AdresseEnregistreur[0] = '\0';
    return v.NomCamera;
}

// Answers whether the pane shows a plan.
bool RelanceVoie(int i, uint8_t actif, bool lente)
{
    bool plan = false;
    std::string libelle;
    SousVerrouVoie(i, [&](FicheVoie& v) {
        plan = v.AffichePlan != 0;
        if (plan) {
            libelle = PrepareRelancePlan(v);
            return;
        }
        if (!lente)
            v.VoieActive = actif;
        v.LectureActive = 0;
        v.EmplacementAffichage = i;
    });
    if (plan)
        ChargePlanVoie(i, libelle.c_str());
    else if (!lente && actif)
        AfficheImageNonConnectee(i);
    return plan;
}

} // namespace

void RelanceVoies(int garderPlans, int64_t attenteMs)
{
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = v.CameraEnDefaut = v.FluxInterrompu = 0; });
    zr8::clock().sleepMs(attenteMs);
    for (int voie = 0; voie < VoiesEcranRelanceVoies; ++voie)
        AfficheLogoVoie(voie);
    for (int voie = 0; voie < VoiesEcranRelanceVoies; ++voie)
        ReinitialiseVoie(voie, garderPlans == 0);
    SurfaceMosaique* surface = Surface();
    const int nombre = NombreVoiesMosaique.load();
    if (surface && nombre < 2 && !Mosaique().VueAgrandie)
        surface->MontreTailleReelle();
    if (surface)
        surface->LayoutPanes();
    const uint8_t actif = Lecteur().ModeLive ? 1 : 0;
    const bool lente = Lecteur().LiaisonLente != 0;
    bool plans[VoiesEcranRelanceVoies] = {};
    for (int i = 0; i < nombre && i < VoiesEcranRelanceVoies; ++i)
        plans[i] = RelanceVoie(i, actif, lente);
    if (lente) {
        zr8::clock().sleepMs(AttenteLiaisonLenteMs);
        for (int i = 0; i < nombre && i < VoiesEcranRelanceVoies; ++i) {
            if (plans[i])
                continue;
            SousVerrouVoie(i, [actif](FicheVoie& v) { v.VoieActive = actif; });
            if (actif)
                AfficheImageNonConnectee(i);
        }
    }
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
}

void AfficheTitresVoies()
{
    SurfaceMosaique* surface = Surface();
    const int nombre = NombreVoiesMosaique.load();
    for (int i = 0; i < nombre && i < VoiesEcranRelanceVoies; ++i) {
        std::string nom;
        int32_t emplacement = -1;
        SousVerrouVoie(i, [&](FicheVoie& v) {
            nom = v.NomCamera;
            emplacement = v.EmplacementAffichage;
        });
        if (surface && surface->PoseTitre(emplacement + 1, nom.c_str()))
            SousVerrouVoie(i, [](FicheVoie& v) { v.ArretLecture = 1; });
    }
}

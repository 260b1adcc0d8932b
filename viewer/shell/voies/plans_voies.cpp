/*
 * Carries out clicks on a plan's command and target buttons, and opens a plan by name for an
 * alarm. Command clicks act at once on the output and record their state in TablePlans. Button
 * clicks are stored and handled by a short timer, which shows another plan or sends a camera to a
 * preset. To show a plan, its pane is released, the plan's cameras are spread over the other
 * panes, and PlacementVoies then builds the plan itself.
 */
#include "viewer/shell/voies/plans_voies.h"

#include <QCheckBox>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/clock.h"
#include "viewer/live/commande_sortie.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/shell/voies/placement_voies.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/live/regles_ptz.h"
#include "viewer/live/regles_souris.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/journee_magneto.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/shell/lecteur_principale.h"
#include "libs/store/historique.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

constexpr int MosaiqueSixVoies = 4;
constexpr int64_t AttenteAlarmeMs = 250, AttenteRepartitionMs = 1000;
constexpr int BoutonAfficherPlan = 1, BoutonPreset = 2;

// Limits the count to the table size, so a loop up to this value stays inside TablePlans whatever
// NombrePlans holds.
int PlansValides()
{
    return std::clamp(NombrePlans, 0, MaxPlans);
}

// Stops at NombreVoies - 1 at most, so the last pane record is left out of the searches and the
// spreading of cameras.
int VoiesAfficheesPlansVoies()
{
    return std::clamp(NombreVoiesMosaique.load(), 0, NombreVoies - 1);
}

const FichePlan* PlanMontrePlansVoies()
{
    return PlanAffiche >= 0 && PlanAffiche < PlansValides() ? &TablePlans[static_cast<std::size_t>(PlanAffiche)]
                                                           : nullptr;
}

// Returns the index of the first match, so among plans with the same name or key the lowest index
// wins; -1 when none matches.
template <class Test> int PremierPlan(Test test)
{
    for (int i = 0; i < PlansValides(); ++i)
        if (test(TablePlans[static_cast<std::size_t>(i)]))
            return i;
    return -1;
}

} // namespace

PlansVoies::PlansVoies(TLecteurPrincipale& form, PlacementVoies& placement, OptionsPlansVoies options)
    : QObject(&form), form_(form), placement_(placement), options_(std::move(options))
{
    if (!options_.Maintenant)
        options_.Maintenant = [] { return static_cast<int64_t>(std::time(nullptr)); };
    TimerBoutonPlan = new QTimer(this);
    TimerBoutonPlan->setObjectName("TimerBoutonPlan");
    TimerBoutonPlan->setInterval(10);
    TimerBoutonPlan->setSingleShot(true);
    connect(TimerBoutonPlan, &QTimer::timeout, this, [this] { TimerBoutonPlanTimer(); });
    // The controls belong to PlacementVoies, so it must exist before this object, and the
    // callbacks hold this pointer for as long as they stay set.
    ControlesPlan& controles = placement_.Controles();
    controles.CliqueCommande = [this](int k) { CliqueCommande(k); };
    controles.CliqueBouton = [this](int tag) { CliqueBouton(tag); };
}

// Impulsion 0 marks a pulse command: the output goes on and the clock tick ends it. Other values
// mark a switch that changes state at each click.
void PlansVoies::CliqueCommande(int k)
{
    const FichePlan* plan = PlanMontrePlansVoies();
    if (!plan || k < 0 || k >= std::min(plan->NombreCommandes, MaxIconesPlan))
        return;
    CommandePlan& c = TablePlans[static_cast<std::size_t>(PlanAffiche)].Commandes[k];
    if (c.Impulsion == 0) {
        placement_.Controles().EtatCommande(k, true);
        CommandeSortie(c.NomReseau, c.NumeroSortie, c.DureeImpulsion, c.TypePeripherique, c.CleCameraPeripherique);
        // The start time in seconds is written before the flag. A click during a running pulse
        // sends the command again and moves the start, so the pulse lasts longer.
        c.DebutImpulsion = static_cast<int32_t>(options_.Maintenant());
        c.ImpulsionEnCours = 1;
        return;
    }
    // The new state is stored first, then both the picture and the output take it from there, so
    // the two agree.
    c.EtatBascule = c.EtatBascule ? 0 : 1;
    placement_.Controles().EtatCommande(k, c.EtatBascule != 0);
    CommandeSortie(c.NomReseau, c.NumeroSortie, c.EtatBascule, c.TypePeripherique, c.CleCameraPeripherique);
}

// Showing another plan releases the controls, including the button just clicked, so the work waits
// until the click handler has returned.
void PlansVoies::CliqueBouton(int tag)
{
    BoutonPresse = tag;
    TimerBoutonPlan->start();
}

void PlansVoies::TimerBoutonPlanTimer()
{
    TimerBoutonPlan->stop();
    // The tag holds the button in its low 16 bits and the pane in the next 16: 196610 is 3 * 65536
    // + 2, so button 2 of pane 3.
    const int b = BoutonPresse & 0xFFFF;
    const int voie = (BoutonPresse >> 16) & 0xFFFF;
    const FichePlan* plan = PlanMontrePlansVoies();
    if (!plan || b >= std::min(plan->NombreBoutons, MaxBoutonsPlan) || voie >= NombreVoies - 1)
        return;
    const BoutonPlan bouton = plan->Boutons[b];
    if (bouton.TypeBouton == BoutonAfficherPlan)
        MontrePlanBouton(voie, bouton.CibleBouton);
    else if (bouton.TypeBouton == BoutonPreset)
        AllerAuPreset(bouton.CibleBouton, bouton.NumeroPreset);
}

void PlansVoies::MontrePlanBouton(int voie, int32_t idPlan)
{
    // Must come before AffichePlan is cleared below, since LibereBoutonsPlan does nothing for a
    // pane that is not marked as a plan.
    placement_.LibereBoutonsPlan(voie);
    AfficheLogoVoie(voie);
    SousVerrouVoie(voie, [](FicheVoie& v) { v.AffichePlan = 0; });
    // The button stores the plan's key, not its index. If no plan has that key, the pane stays
    // with its logo and without plan controls.
    const int q = PremierPlan([idPlan](const FichePlan& p) { return p.IdPlan == idPlan; });
    if (q < 0)
        return;
    ChoisitMosaique(Live().MosaiqueCourante, 0, 0);
    RepartitCameras(voie, q);
    placement_.MontrePlanVoie(voie, q);
    if (!Lecteur().ModeLive)
        AfficheJourneeMagneto(false);
    placement_.RepositionneBoutonsPlan();
    form_.TimerNettoie->start();
}

// The plan's camera icons into the panes of the mosaic other than `voie`, in order, as far as
// there are panes: first all of those panes made idle, then after a wait each given its camera.
void PlansVoies::RepartitCameras(int voie, int plan)
{
    const FichePlan& q = TablePlans[static_cast<std::size_t>(plan)];
    std::vector<int> voies;
    // With six panes, `voie` 2 and three icons, the list becomes 0, 1, 3: icon k goes to the k-th
    // pane in it.
    for (int i = 0; i < VoiesAfficheesPlansVoies() && static_cast<int>(voies.size()) < std::min(q.NombreIcones, MaxIconesPlan);
         ++i)
        if (i != voie)
            voies.push_back(i);
    // All panes are stopped in one pass, so one wait serves them all instead of one second for
    // each.
    for (int i : voies)
        SousVerrouVoie(i, [](FicheVoie& v) { v.VoieActive = v.LectureActive = 0; });
    zr8::clock().sleepMs(AttenteRepartitionMs);
    const LiensArbre& liens = Liens();
    const bool toutSon = liens.BoutonToutSon && liens.BoutonToutSon();
    const uint8_t live = Lecteur().ModeLive.load();
    for (std::size_t k = 0; k < voies.size(); ++k) {
        int32_t emplacement = -1;
        uint8_t sonAutorise = 0;
        SousVerrouVoie(voies[k], [&](FicheVoie& v) {
            v.AffichePlan = 0;
            CopieCameraVoie(q.Icones[k], v);
            // Sound needs both the right for this camera and the button for all sound; the right
            // was just copied from the icon's camera.
            v.SonActif = v.SonAutorise && toutSon ? 1 : 0;
            // In playback this is 0, so the pane gets its camera but stays idle.
            v.VoieActive = live;
            emplacement = v.EmplacementAffichage;
            sonAutorise = v.SonAutorise;
        });
        if (liens.IconesSon)
            liens.IconesSon(emplacement + 1, false, sonAutorise != 0);
    }
}

// Uses the first displayed pane that shows the camera; nothing happens if there is none or if the
// user lacks the PTZ right on it.
void PlansVoies::AllerAuPreset(int32_t cleCamera, int numeroPreset)
{
    int voie = -1;
    for (int i = 0; i < VoiesAfficheesPlansVoies() && voie < 0; ++i)
        SousVerrouVoie(i, [&](FicheVoie& v) {
            if (v.CleCamera == cleCamera)
                voie = i;
        });
    if (voie < 0 || !DroitCameraVoie(voie, OctetDroitPtz))
        return;
    Ptz().VoiePtz = voie;
    std::string camera;
    SousVerrouVoie(voie, [&](FicheVoie& v) {
        // Operators count presets from 1 and the record counts from 0: preset 5 is stored as 4,
        // while the history below still says 5. Number and request are set under one lock, so a
        // reader cannot see one without the other.
        v.Preset = numeroPreset - 1;
        v.DemandeGotoPreset = 1;
        camera = v.NomCamera;
    });
    if (!Lecteur().Enregistreur.JournalPtz())
        return;
    char texte[64];
    // \xE9 is the accented e in Latin-1. The escape ends there because the next letter, p, is not
    // a hexadecimal digit.
    std::snprintf(texte, sizeof texte, "D\xE9placement au Preset %d", numeroPreset);
    EcritHistorique("Commande PTZ", 'V', UtilisateurCourant(), 1, camera.c_str(), texte);
}

// Opens plan `nom` in pane 0 of a new mosaic, in live mode only. The pane records are all made
// idle first, then a pause follows before the layout changes.
void PlansVoies::TimerPCPlanTimer(const std::string& nom)
{
    if (!Lecteur().ModeLive)
        return;
    for (int i = 0; i < NombreVoies; ++i)
        SousVerrouVoie(i, [](FicheVoie& v) { v.VoieActive = 0; });
    zr8::clock().sleepMs(AttenteAlarmeMs);
    // The user's tick is saved, forced on while the mosaic is chosen and put back at the end, also
    // when no plan has the name.
    const bool coche = form_.FlagAutoRemplissage->isChecked();
    Mosaique().AutoRemplissageDepuisDeux = 1;
    form_.FlagAutoRemplissage->setChecked(true);
    ChoisitMosaique(MosaiqueSixVoies, 0, 0);
    Mosaique().VueUniqueParEcran = 0; // the plan layout replaces a one-pane view: nothing to give back
    const int p = PremierPlan([&nom](const FichePlan& f) { return nom == f.NomPlan; });
    if (p >= 0)
        placement_.MontrePlanVoie(0, p);
    form_.FlagAutoRemplissage->setChecked(coche);
    Mosaique().AutoRemplissageDepuisDeux = 0;
}

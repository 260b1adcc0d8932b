/*
 * Decides whether an alarm rule typed in its page may be saved and gives the first reason against
 * it. The label is compared with the other rules only once the rule itself has passed, so the
 * order of the tests decides which message the user gets.
 */
#include "zozivezo/pages/alarms/controles_alarmes.h"

RefusAlarme VerifieRegleAlarme(const SaisieAlarme& s)
{
    using enum RefusAlarme;
    if (!s.DeclencheurCamera && !s.SurAlarmeIo && !s.SurAlarmeSysteme)
        return SansDeclencheur;
    if (!s.Action)
        return SansAction;
    // With input alarms ticked too, an empty camera list is accepted.
    if (s.DeclencheurCamera && !s.SurAlarmeIo && s.CamerasDeLaListe && s.NbCameras < 1)
        return CamerasVides;
    // Example: camera and input triggers both ticked, both lists in use and empty. The camera test
    // above is skipped and this one returns EntreesVides, 89.
    if (s.SurAlarmeIo && s.EntreesDeLaListe && s.NbEntrees < 1)
        return EntreesVides;
    if (s.PlanningVide)
        return PlanningVide;
    if (s.MonitoringPlan && s.MonitoringPleinEcran)
        return DeuxEcrans;
    if (!s.TousDestinataires && s.NbDestinataires <= 0 && s.ActionAvecDestinataires)
        return SansDestinataire;
    return Aucun;
}

RefusAlarme VerifieSaisieAlarme(std::span<const ParametresAlarme> table, int32_t index, const SaisieAlarme& s)
{
    if (const RefusAlarme r = VerifieRegleAlarme(s); r != RefusAlarme::Aucun)
        return r;
    switch (VerifieLibelle(table, index, s.Libelle)) {
    case ControleLibelle::Double: return RefusAlarme::LibelleDouble;
    case ControleLibelle::Vide: return RefusAlarme::LibelleVide;
    case ControleLibelle::Valide: break;
    }
    return RefusAlarme::Aucun;
}

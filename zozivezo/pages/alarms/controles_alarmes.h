#pragma once
// The checks of the recipients and alarm-rule pages before a save, without widgets.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/casefold.h"
#include "libs/store/enregistrements/parametres_alarme.h"

enum class ControleLibelle { Valide, Double, Vide };

// A label (already trimmed) against every other record of `table` (the one at `index` is the
// page's own): another record with it, ignoring case, first; then an empty label.
template <class R> ControleLibelle VerifieLibelle(std::span<const R> table, int32_t index, std::string_view libelle)
{
    for (std::size_t j = 0; j < table.size(); ++j)
        if (int32_t(j) != index && zr8::equalsNoCase(table[j].Libelle(), libelle))
            return ControleLibelle::Double;
    return libelle.empty() ? ControleLibelle::Vide : ControleLibelle::Valide;
}

// What the alarm-rule page would save, as its check reads it.
struct SaisieAlarme {
    bool DeclencheurCamera = false; // one of the six camera triggers
    bool SurAlarmeIo = false;
    bool SurAlarmeSysteme = false;
    bool Action = false;            // one of the fifteen actions
    bool ActionAvecDestinataires = false; // mail, SMS, preset, camera alarm, output, call or FTP
    bool MonitoringPlan = false;
    bool MonitoringPleinEcran = false;
    bool CamerasDeLaListe = false;  // "Depuis celles de la liste"
    bool EntreesDeLaListe = false;  // "Depuis ceux de la liste"
    bool TousDestinataires = false; // "Vers tous les destinataires"
    int NbCameras = 0, NbEntrees = 0, NbDestinataires = 0;
    bool PlanningVide = false;
    std::string Libelle; // trimmed
};

// The first refusal of the rule's check, in the page's order; its message number is the value
// (the label refusals are headed by messages 46 and 39).
enum class RefusAlarme {
    Aucun = 0,
    SansDeclencheur = 86,
    SansAction = 87,
    CamerasVides = 88,
    EntreesVides = 89,
    PlanningVide = 90,
    DeuxEcrans = 91,
    SansDestinataire = 92,
    LibelleDouble = 46,
    LibelleVide = 39,
};

// Steps 1 to 7: triggers, actions, lists, schedule, screens and recipients (the label aside).
RefusAlarme VerifieRegleAlarme(const SaisieAlarme& s);
// The whole check: the steps above, then the label against the other rules of `table` (the one
// at `index` is the page's own).
RefusAlarme VerifieSaisieAlarme(std::span<const ParametresAlarme> table, int32_t index, const SaisieAlarme& s);

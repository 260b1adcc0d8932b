#pragma once
// The panes of a monitoring screen as the page edits them: recorder id, camera id and plan id
// of each of the 16 panes, read from and written into the screen's pane entries (the other 20
// bytes of each entry are never touched), and the pane operations of the page.
#include <array>
#include <cstdint>
#include <string_view>

#include "zozivezo/pages/monitoring/dispositions_ecran.h"
#include "libs/store/enregistrements/parametres_monitoring.h"

struct CaseEcran {
    int32_t enregistreur = 0;
    int32_t camera = 0;
    int32_t plan = 0;
    bool operator==(const CaseEcran&) const = default;
};

using CasesEcran = std::array<CaseEcran, NbCasesEcran>;

CasesEcran LitCases(const VueEcranConst& ecran);
void EcritCases(VueEcran ecran, const CasesEcran& cases);
// The first pane that differs from the screen, comparing recorder, camera and plan in order;
// -1 when none does.
int PremiereCaseDifferente(const VueEcranConst& ecran, const CasesEcran& cases);

// Panes outside 0..15 are ignored by every operation.
bool CaseValide(int32_t index);
// Pane `index` shows the camera; a plan it showed is replaced.
void PlaceCamera(CasesEcran& cases, int32_t index, int32_t enregistreur, int32_t camera);
// Pane `index` shows the plan; every other plan pane is emptied, so the screen keeps one plan.
void PlacePlan(CasesEcran& cases, int32_t index, int32_t plan);
void VideCase(CasesEcran& cases, int32_t index);
// Swaps two different valid panes; false (nothing changed) otherwise.
bool EchangeCases(CasesEcran& cases, int32_t source, int32_t cible);

// True when another screen in use of the record (id other than `idEcran`) has the label,
// ignoring case.
bool LibelleEcranPris(const ParametresMonitoring& monitoring, int32_t idEcran, std::string_view libelle);

/*
 * Copies the panes of a screen into a plain array, edits them there and writes them back on
 * request. Placing, emptying and swapping touch the array alone, so the record keeps its panes
 * until EcritCases runs, and PremiereCaseDifferente compares the two in the meantime. The label
 * check works on the record directly.
 */
#include "zozivezo/pages/monitoring/cases_ecran.h"

#include <algorithm>
#include <utility>

#include "platform/casefold.h"

namespace {

using P = ParametresEcran;

// Shared by loading and comparing, so both read a pane the same way.
CaseEcran caseDe(const zr8::ListeEnregistrementConst& volets, std::size_t p)
{
    return {volets.entier(p, P::VoletEnregistreur), volets.entier(p, P::VoletCamera), volets.entier(p, P::VoletPlan)};
}

} // namespace

CasesEcran LitCases(const VueEcranConst& ecran)
{
    CasesEcran cases;
    const auto volets = ecran.Volets();
    for (std::size_t p = 0; p < cases.size(); ++p)
        cases[p] = caseDe(volets, p);
    return cases;
}

void EcritCases(VueEcran ecran, const CasesEcran& cases)
{
    auto volets = ecran.Volets();
    for (std::size_t p = 0; p < cases.size(); ++p) {
        volets.fixeEntier(p, P::VoletEnregistreur, cases[p].enregistreur);
        volets.fixeEntier(p, P::VoletCamera, cases[p].camera);
        volets.fixeEntier(p, P::VoletPlan, cases[p].plan);
    }
}

int PremiereCaseDifferente(const VueEcranConst& ecran, const CasesEcran& cases)
{
    const auto volets = ecran.Volets();
    for (std::size_t p = 0; p < cases.size(); ++p)
        if (!(caseDe(volets, p) == cases[p]))
            return int(p);
    return -1;
}

bool CaseValide(int32_t index) { return index >= 0 && index < NbCasesEcran; }

void PlaceCamera(CasesEcran& cases, int32_t index, int32_t enregistreur, int32_t camera)
{
    if (CaseValide(index))
        cases[std::size_t(index)] = {enregistreur, camera, 0};
}

void PlacePlan(CasesEcran& cases, int32_t index, int32_t plan)
{
    // Checked before the loop, otherwise a bad index would remove the existing plan and place
    // none.
    if (!CaseValide(index))
        return;
    // Clearing comes before writing, or the new plan would be wiped too. Moving a plan from pane 2
    // to pane 5 first zeroes pane 2, then fills pane 5.
    for (CaseEcran& c : cases)
        if (c.plan > 0)
            c = {};
    cases[std::size_t(index)] = {0, 0, plan};
}

void VideCase(CasesEcran& cases, int32_t index)
{
    if (CaseValide(index))
        cases[std::size_t(index)] = {};
}

bool EchangeCases(CasesEcran& cases, int32_t source, int32_t cible)
{
    if (!CaseValide(source) || !CaseValide(cible) || source == cible)
        return false;
    std::swap(cases[std::size_t(source)], cases[std::size_t(cible)]);
    return true;
}

bool LibelleEcranPris(const ParametresMonitoring& monitoring, int32_t idEcran, std::string_view libelle)
{
    // Bounds the stored count to the entries the record can hold; a negative count means no screen
    // to compare.
    const int32_t n = std::clamp<int32_t>(monitoring.NbEcrans(), 0, int32_t(ParametresMonitoring::NbMaxEcrans));
    for (int32_t i = 0; i < n; ++i) {
        const VueEcranConst e = monitoring.Ecran(std::size_t(i));
        // The screen being edited is skipped by its id, so keeping its own label is not a clash.
        if (e.Id() != idEcran && zr8::compareNoCase(e.Libelle(), libelle) == 0)
            return true;
    }
    return false;
}

/*
 * Decides whether a repeated message may take effect, by comparing its time with that of the last
 * accepted one. Acceptance itself records the new time, so each test must be made once per message
 * and followed by the action.
 */
#include "viewer/shell/alarmes/filtres_messages.h"

namespace {

constexpr int64_t IntervalleCommandeAxeMs = 250;
constexpr int64_t EcartInfoAlarme = 2;
constexpr int64_t EcartLacheVignette = 2;
constexpr int64_t AttenteArretDemande = 10;

} // namespace

bool FiltresMessages::AccepteCommandeAxe(int64_t horlogeMs, uint32_t wParam, uint32_t lParam, bool precedenteEnAttente)
{
    if (precedenteEnAttente)
        return false;
    const CommandeAxe& d = DerniereCommandeAxe;
    // A reading below the stored one does not count as recent, so a clock that restarts lower
    // blocks nothing.
    const bool recente = horlogeMs >= d.Horloge && horlogeMs - d.Horloge < IntervalleCommandeAxeMs;
    if (recente && wParam == d.wParam && lParam == d.lParam)
        return false;
    DerniereCommandeAxe = {horlogeMs, wParam, lParam};
    return true;
}

bool FiltresMessages::AccepteZoomNumerique(int64_t secondes)
{
    if (secondes == DernierZoomNumerique)
        return false;
    DernierZoomNumerique = secondes;
    return true;
}

bool FiltresMessages::AccepteInfoAlarme(int64_t secondes)
{
    // With the last acceptance at second 100, 101 is refused and 102 accepted; the refusal does
    // not extend the wait.
    if (secondes - DerniereInfoAlarme < EcartInfoAlarme)
        return false;
    DerniereInfoAlarme = secondes;
    return true;
}

bool FiltresMessages::AccepteLacheVignette(int64_t secondes)
{
    if (secondes - DernierLacheVignette < EcartLacheVignette)
        return false;
    DernierLacheVignette = secondes;
    return true;
}

bool FiltresMessages::SignaleDefautPeripherique(uint32_t wParam)
{
    // After the first fault the latch stays set, so later faults no longer ask for a rebuild.
    if (wParam == 0 || DefautPeripherique)
        return false;
    DefautPeripherique = true;
    ListePeripheriquesModifiee = true;
    return true;
}

bool ArretDemandeAccepte(int64_t secondes, int64_t heureDemarrage)
{
    return secondes - heureDemarrage >= AttenteArretDemande;
}

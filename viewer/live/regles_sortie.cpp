/*
 * Picks the pane record that carries an output command, then fills the request fields of that
 * device kind. ChoisitVoieSortie works on a reduced view of the panes and returns an index;
 * PoseDemandeSortie writes to the record it is handed. Neither takes a lock.
 */
#include "viewer/live/regles_sortie.h"

#include <cstdio>

#include "viewer/panes/table_voies.h"

namespace {

constexpr int VoiesEcran = 16;

bool LieeACamera(int type)
{
    return type == SortieIO || type == SortieProjo || type == SortieZelIO || type == SortieIsin ||
           type == SortieParkit;
}

// Twenty characters and the terminator fill the field exactly; a longer name is cut and a null one
// stored as empty.
void CopieNom(char (&champ)[21], const char* nom)
{
    std::snprintf(champ, sizeof champ, "%.20s", nom ? nom : "");
}

} // namespace

CibleSortie ChoisitVoieSortie(const std::vector<EtatVoieSortie>& voies, int type, int cle)
{
    const bool parCamera = LieeACamera(type);
    // A plan pane is skipped even when its key matches.
    for (std::size_t i = 0; i < voies.size(); ++i)
        if (!voies[i].AffichePlan && (!parCamera || voies[i].CleCamera == cle))
            return {static_cast<int>(i), false};
    if (type == SortieBaxis || voies.size() >= VoiesEcran)
        return {};
    // With four panes, 0 to 3, and no match, the word goes to pane 4 with Secours set.
    return {static_cast<int>(voies.size()), true};
}

// In each branch the request flag is set after the values it announces; a new request of the same
// kind overwrites the previous one.
bool PoseDemandeSortie(FicheVoie& v, const char* nom, int numero, int etat, int type)
{
    const uint8_t e = etat != 0 ? 1 : 0;
    switch (type) {
    case SortieIO:
        v.SortieIO = numero;
        v.EtatIO = e;
        v.DemandeIO = 1;
        return true;
    case SortieProjo:
        // This kind has no output number, so `numero` is not stored.
        v.EtatProjo = e;
        v.DemandeProjo = 1;
        return true;
    case SortieZelIO:
        v.SortieZelIO = numero;
        v.EtatZelIO = e;
        v.DemandeZelIO = 1;
        return true;
    case SortieIsin:
        v.SortieIsin = numero;
        v.EtatIsin = e;
        v.DemandeIsin = 1;
        return true;
    case SortieBaxis:
        v.SortieBaxis = numero;
        v.EtatBaxis = e;
        CopieNom(v.NomBaxis, nom);
        v.DemandeBaxis = 1;
        return true;
    case SortieNodix:
        if (numero == 1) {
            v.EtatNodix1 = e;
            v.DemandeNodix1 = 1;
        } else if (numero == 2) {
            v.EtatNodix2 = e;
            v.DemandeNodix2 = 1;
        }
        return numero == 1 || numero == 2;
    case SortieParkit:
        v.SortieParkit = numero;
        v.EtatParkit = e;
        v.DemandeParkit = 1;
        return true;
    default:
        v.SortieNetio = numero;
        v.EtatNetio = e;
        // Keeps the state as given: for 5, EtatNetio holds 1 and ValeurNetio 5.
        v.ValeurNetio = etat;
        CopieNom(v.NomNetio, nom);
        v.DemandeNetio = 1;
        return true;
    }
}

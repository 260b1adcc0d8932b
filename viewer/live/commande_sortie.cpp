/*
 * Hands an output command to the routine a window has set or, with none set, leaves it as a
 * request on the record of a chosen pane.
 */
#include "viewer/live/commande_sortie.h"

#include <algorithm>

#include "viewer/live/regles_sortie.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"

CommandeSortieFn& CommandeSortieFenetre()
{
    static CommandeSortieFn commande;
    return commande;
}

void CommandeSortie(const char* nom, int numero, int etat, int type, int cle)
{
    if (CommandeSortieFenetre())
        CommandeSortieFenetre()(nom, numero, etat, type, cle);
    else
        CommandeSortieVoies(nom, numero, etat, type, cle);
}

void CommandeSortieVoies(const char* nom, int numero, int etat, int type, int cle)
{
    // The cap at NombreVoies - 1 keeps the spare pane, one past the mosaic, inside the table.
    const int nombre = std::clamp(NombreVoiesMosaique.load(), 0, NombreVoies - 1);
    std::vector<EtatVoieSortie> voies(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i)
        SousVerrouVoie(i, [&](FicheVoie& v) { voies[static_cast<std::size_t>(i)] = {v.AffichePlan, v.CleCamera}; });
    // The choice works on copies, with no pane lock held.
    const CibleSortie cible = ChoisitVoieSortie(voies, type, cle);
    if (cible.Voie < 0)
        return;
    SousVerrouVoie(cible.Voie, [&](FicheVoie& v) {
        // The spare pane takes the command's key because the word's text is composed from the
        // record's CleCamera.
        if (cible.Secours)
            v.CleCamera = cle;
        PoseDemandeSortie(v, nom, numero, etat, type);
    });
}

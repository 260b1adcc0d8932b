/*
 * Keeps the tree's hooks and state in function-local statics, and closes the thumbnail directly
 * when no hook is set.
 */
#include "viewer/panes/liens_arbre.h"

#include "viewer/panes/voies_ecran.h"

LiensArbre& Liens()
{
    static LiensArbre liens;
    return liens;
}

EtatArbre& Arbre()
{
    static EtatArbre etat;
    return etat;
}

void FermeVignetteArbre()
{
    if (Liens().FermeVignette)
        Liens().FermeVignette();
    else
        FermeVignette(nullptr);
}

/*
 * Gives the tree's hooks and its state one instance each, and sends two actions through their hook
 * when it is set, else to the default function.
 */
#include "viewer/live/liens_arbre.h"

#include "viewer/live/voies_ecran.h"
#include "viewer/shell/droits_visu.h"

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

bool ActionAutorisee()
{
    return Liens().AutoriseAction ? Liens().AutoriseAction() : AutoriseAction();
}

void FermeVignetteArbre()
{
    if (Liens().FermeVignette)
        Liens().FermeVignette();
    else
        FermeVignette(nullptr);
}

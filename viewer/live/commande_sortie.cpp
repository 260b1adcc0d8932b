#include "viewer/live/commande_sortie.h"

CommandeSortieFn& CommandeSortieFenetre()
{
    static CommandeSortieFn commande;
    return commande;
}

void CommandeSortie(const char* nom, int numero, int etat, int type, int cle)
{
    if (CommandeSortieFenetre())
        CommandeSortieFenetre()(nom, numero, etat, type, cle);
}

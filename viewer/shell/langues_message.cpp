/*
 * Shows a numbered message in a box and returns the answer, or ReponseAucune with no box when its
 * text cannot be fetched.
 */
#include "viewer/shell/langues_message.h"

#include <string>

#include "viewer/shell/langues.h"

int MessageLangue(int numero, int style)
{
    std::string texte;
    if (TexteLangue(numero, texte) != 0)
        return zr8::ReponseAucune;
    zr8::DemandeMessage demande;
    demande.texte = texte;
    demande.titre = TitreBoitesVisualisateur;
    demande.style = style;
    demande.numeroMessage = numero;
    return zr8::messageService().affiche(demande);
}

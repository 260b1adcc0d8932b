/*
 * Shows message boxes under one shared title; the box built from the language table also hands its
 * text number to zr8::Boite, the plain one does not.
 */
#include "viewer/base/langues_message.h"

#include <string>

#include "platform/boite_message.h"
#include "viewer/base/langues.h"

int MessageLangue(int numero, int style, bool auPremierPlan)
{
    std::string texte;
    if (TexteLangue(numero, texte) != 0)
        return zr8::ReponseAucune;
    return zr8::Boite(texte, TitreBoitesVisualisateur, style, numero, auPremierPlan);
}

int BoiteVisualisateur(const std::string& texte, int style)
{
    return zr8::Boite(texte, TitreBoitesVisualisateur, style);
}

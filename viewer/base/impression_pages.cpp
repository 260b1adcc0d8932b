/*
 * Computes where each printed line falls and builds the date and header texts.
 */
#include "viewer/base/impression_pages.h"

#include <cstdio>

MiseEnPageListe MetEnPageListe(int nbImprimees, int nbLignesListe)
{
    MiseEnPageListe mise;
    int k = PremiereLigneListe;
    for (int i = 0; i < nbImprimees; ++i) {
        mise.lignes.push_back({mise.nbPages, k});
        if (++k == LigneFinPage && nbLignesListe > 1) {
            ++mise.nbPages;
            k = PremiereLigneListe;
        }
    }
    return mise;
}

std::string DateEdition(const std::tm& heure)
{
    char texte[40];
    // The second H is plain text: five past two in the afternoon gives 14H05.
    const size_t n = std::strftime(texte, sizeof texte, "%d/%m/%Y \xE0 %HH%M", &heure);
    return std::string(texte, n);
}

std::string TexteEntetePage(const std::string& date, int page)
{
    char texte[160];
    std::snprintf(texte, sizeof texte, "%.50s      Edition du %.30s      Page %d", NomEntetePage, date.c_str(), page);
    return texte;
}

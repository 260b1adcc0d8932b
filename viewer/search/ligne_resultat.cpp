/*
 * Cuts a result line into date, time and camera by walking from one separator to the next, then
 * rebuilds a folder date from the digits at fixed positions of the date text. In "Le 05/03/2024 à
 * 14H05M09 : Cam->x" the blanks at 13 and 24 put the time at 16 and the camera at 27.
 */
#include "viewer/search/ligne_resultat.h"

#include <cstdio>

namespace {

constexpr std::size_t LongueurLigne = 200;

// The text from `debut` up to `fin` cut to `largeur`, or nothing when `fin` is not found.
std::optional<std::string> Champ(std::string_view ligne, std::size_t debut, std::size_t fin, std::size_t largeur)
{
    if (fin == std::string_view::npos || debut > fin)
        return std::nullopt;
    // The width limits what is kept, not where the next field is sought: callers go on from `fin`,
    // so an overlong field does not shift the others.
    return std::string(ligne.substr(debut, std::min(fin - debut, largeur)));
}

} // namespace

std::optional<LigneResultat> AnalyseLigneResultat(std::string_view ligne)
{
    ligne = ligne.substr(0, std::min(ligne.size(), LongueurLigne));
    if (ligne.size() < 3)
        return std::nullopt;
    const std::size_t debutDate = 3;
    const std::size_t finDate = ligne.find(' ', debutDate);
    auto date = Champ(ligne, debutDate, finDate, 20);
    // The test of `date` comes first because a missing blank leaves finDate at npos, where adding
    // 3 would wrap round.
    if (!date || finDate + 3 > ligne.size())
        return std::nullopt;
    // " à " is three bytes in Windows-1252.
    const std::size_t debutHeure = finDate + 3;
    const std::size_t finHeure = ligne.find(' ', debutHeure);
    auto heure = Champ(ligne, debutHeure, finHeure, 20);
    if (!heure || finHeure + 3 > ligne.size())
        return std::nullopt;
    const std::size_t debutCamera = finHeure + 3;
    auto camera = Champ(ligne, debutCamera, ligne.find("->", debutCamera), 30);
    if (!camera)
        return std::nullopt;
    return LigneResultat{std::move(*date), std::move(*heure), std::move(*camera)};
}

int NombreA(std::string_view texte, std::size_t position, std::size_t chiffres)
{
    int n = 0;
    for (std::size_t i = position; i < texte.size() && i < position + chiffres; ++i) {
        if (texte[i] < '0' || texte[i] > '9')
            break;
        n = n * 10 + (texte[i] - '0');
    }
    return n;
}

std::string DateDossier(const LigneResultat& ligne)
{
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", NombreA(ligne.Date, 0, 2), NombreA(ligne.Date, 3, 2),
                  NombreA(ligne.Date, 6, 4));
    return date;
}

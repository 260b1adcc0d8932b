/*
 * Computes the PTZ panel's values and the path of a live photo. Case maps a direction to a grid
 * cell, from which both the centring point and the continuous move are derived. The panel's state
 * is one shared instance returned by Ptz.
 */
#include "viewer/live/regles_ptz.h"

#include <cstdio>
#include <cstdlib>

#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"

EtatPtz& Ptz()
{
    static EtatPtz etat;
    return etat;
}

namespace {

// The grid cell of a direction as (column, row), each -1, 0 or 1; rows go down.
std::array<int, 2> Case(DirectionPtz d)
{
    // Indexed by the enum's value, so the entries must stay in the order of DirectionPtz.
    static constexpr std::array<std::array<int, 2>, 8> cases{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    return cases[static_cast<std::size_t>(d)];
}

} // namespace

ValeursPtz PointCentrage(DirectionPtz d, int32_t largeur, int32_t hauteur)
{
    const auto [colonne, ligne] = Case(d);
    // Cells -1, 0 and 1 fall at one, two and three quarters: for a width of 640, at 160, 320 and
    // 480.
    const auto quart = [](int cellule, int32_t taille) { return (cellule + 2) * taille / 4; };
    return {quart(colonne, largeur), quart(ligne, hauteur), hauteur, largeur};
}

ValeursPtz ValeursMouvement(DirectionPtz d, int32_t vitesse)
{
    const auto [colonne, ligne] = Case(d);
    // Rows grow downwards while positive Y is up, hence the sign change: HautDroite at speed 40
    // gives X = 40, Y = 40.
    const int32_t x = colonne * vitesse, y = -ligne * vitesse;
    return {x, y, 2 * std::abs(x) + 1, 2 * std::abs(y) + 1};
}

bool DiagonalesMasquees(int32_t modele)
{
    switch (modele) {
    case 190:
    case 233:
    case 236:
    case 237:
    case 238:
        return true;
    default:
        return false;
    }
}

std::optional<std::string> NomPhoto(const std::string& dossier, const char* nomCamera, const MomentLocal& m)
{
    char nom[96];
    std::snprintf(nom, sizeof nom, "%.30s %02d-%02d-%04d %02d-%02d-%02d", nomCamera, m.Jour, m.Mois, m.Annee, m.Heure,
                  m.Minute, m.Seconde);
    const auto fichier = zr8::fileNameFromLabel(nom, ".jpg");
    if (!fichier)
        return std::nullopt;
    return dossier + "/" + zr8::nameOnDisk(*fichier).string();
}

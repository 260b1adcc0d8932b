/*
 * Pure rules for the keypad and jog-dial commands: each function computes its answer from its
 * arguments, with no state kept between calls. CommandeApplicable builds on the scope given by
 * PorteeCommande; the rest turn an hour, cursor, gauge argument, camera or screen into the next
 * one.
 */
#include "viewer/shell/regles_axe.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int DernierCurseurMinute = 3539; // 58:59, so that one more minute stays in the hour
constexpr int SecondesMinute = 60;

} // namespace

PorteeCommandeAxe PorteeCommande(int commande)
{
    switch (commande) {
    case 0: case 11: case 12: case 13: case 15:
        return PorteeCommandeAxe::Toujours;
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        return PorteeCommandeAxe::MagnetoSeul;
    case 14: case 21:
        return PorteeCommandeAxe::LiveSeul;
    case 16: case 17: case 18: case 19: case 20: case 22:
        return PorteeCommandeAxe::Droits;
    default:
        return PorteeCommandeAxe::Aucune;
    }
}

bool CommandeApplicable(int commande, bool modeLive)
{
    switch (PorteeCommande(commande)) {
    case PorteeCommandeAxe::Aucune:
        return false;
    case PorteeCommandeAxe::MagnetoSeul:
        return !modeLive;
    case PorteeCommandeAxe::LiveSeul:
        return modeLive;
    // Toujours and Droits both end here, so the caller still has to test the rights of a Droits
    // command.
    default:
        return true;
    }
}

HeureAxe HeurePrecedente(int heure, std::chrono::year_month_day date)
{
    if (heure > 0)
        return {heure - 1, date, false};
    // Going through sys_days carries the step over month and year ends: hour 0 on 1 March 2024
    // gives hour 23 on 29 February.
    return {23, std::chrono::sys_days(date) - std::chrono::days(1), true};
}

HeureAxe HeureSuivante(int heure, std::chrono::year_month_day date)
{
    if (heure < 23)
        return {heure + 1, date, false};
    return {0, std::chrono::sys_days(date) + std::chrono::days(1), true};
}

std::string TexteDateAxe(std::chrono::year_month_day date)
{
    char texte[24];
    std::snprintf(texte, sizeof texte, "%02u-%02u-%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return texte;
}

int CurseurMinuteSuivante(int curseur)
{
    return curseur <= DernierCurseurMinute ? curseur + SecondesMinute : DernierCurseurMinute;
}

int CurseurMinutePrecedente(int curseur)
{
    // Stops at the start of the hour: 75 gives 15, and 59 or less gives 0.
    return curseur >= SecondesMinute ? curseur - SecondesMinute : 0;
}

int MinuteDuCurseur(int curseur)
{
    return std::min(curseur / SecondesMinute, 59);
}

int PositionJaugeRapide(int argument)
{
    switch (argument) {
    case 1: return 8;
    case 2: return 6;
    case 3: return 7;
    case 5: return 9;
    default: return 10;
    }
}

PasLent PositionJaugeLente(int argument)
{
    switch (argument) {
    case 1: return {4, false};
    case 2: return {1, false};
    case 3: return {3, false};
    case 4: return {2, false};
    case 5: return {1, true};
    default: return {0, false};
    }
}

std::optional<int> CameraPrecedente(int index, int nombre)
{
    if (nombre <= 0)
        return std::nullopt;
    // Steps back with wrap-around. With 8 cameras, 3 gives 2, 0 gives 7, and a stale 12 counts as
    // 8 and gives 7.
    const int depart = index > 0 ? std::min(index, nombre) : nombre;
    return depart - 1;
}

std::optional<int> CameraSuivante(int index, int nombre)
{
    if (nombre <= 0)
        return std::nullopt;
    // With 8 cameras, 7 gives 0, and a stale 12 is brought down to 8, which also gives 0.
    const int suivant = std::clamp(index, 0, nombre) + 1;
    return suivant >= nombre ? 0 : suivant;
}

std::optional<int> EcranSuivant(int courant, const std::vector<bool>& horsCycle)
{
    const int nombre = static_cast<int>(horsCycle.size());
    if (nombre == 0)
        return std::nullopt;
    // A current screen outside the list counts as screen 0, so the search begins at screen 1.
    const int depart = courant >= 0 && courant < nombre ? courant : 0;
    int ecran = depart;
    // The step comes before the test, so the current screen is tried last. With screen 1 marked
    // out of three, 0 goes to 2; with 1 and 2 both marked, 0 comes back to itself.
    do {
        ecran = ecran + 1 >= nombre ? 0 : ecran + 1;
    } while (horsCycle[static_cast<std::size_t>(ecran)] && ecran != depart);
    if (horsCycle[static_cast<std::size_t>(ecran)])
        return std::nullopt;
    return ecran;
}

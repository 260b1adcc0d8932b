/*
 * Holds the conversions and drawing rules the two PTZ pages share with no widget involved: texts
 * for presets and rounds, block copies of the schedule between record and editor, and the colour
 * and number of a cell. The functions keep no state between calls, and EcritPlanningPtz is the one
 * that changes its argument.
 */
#include "zozivezo/pages/ptz/regles_ptz.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "libs/store/textes.h"

std::string LibellePresetRonde(const ParametresCamera& camera, int preset)
{
    const std::string nom = camera.NomPreset(std::size_t(preset - 1));
    return nom.empty() ? "(Preset " + std::to_string(preset) + ")" : nom;
}

std::string TitreRonde(const std::string& motRonde, int ronde)
{
    return "(" + motRonde + " " + std::to_string(ronde + 1) + ")";
}

int PauseDeTexte(const std::string& texte)
{
    return std::clamp(int(TexteEnEntier(texte)), 0, PauseMax);
}

PlanningHebdo ChargePlanningPtz(const ParametresCamera& camera)
{
    PlanningHebdo p;
    // Copies the field's raw bytes, so the field must be as large as a PlanningHebdo; edits to the
    // result do not touch the record.
    std::memcpy(p.data(), camera.octets() + ParametresCamera::ChampPlanningPtz.offset, p.size());
    return p;
}

void EcritPlanningPtz(const PlanningHebdo& planning, ParametresCamera& camera)
{
    std::memcpy(camera.octets() + ParametresCamera::ChampPlanningPtz.offset, planning.data(), planning.size());
}

std::vector<std::string> ItemsChoixPtz(const std::string& motPreset, const std::string& motRonde)
{
    std::vector<std::string> items;
    const auto ajoute = [&items](const std::string& mot, int n) {
        // The 16 extra bytes hold the space, an int of up to 11 characters and the final null.
        std::vector<char> texte(mot.size() + 16);
        std::snprintf(texte.data(), texte.size(), "%s %2d", mot.c_str(), n);
        items.emplace_back(texte.data());
    };
    for (int n = 1; n <= NbPresetsRonde; ++n)
        ajoute(motPreset, n);
    for (int n = 1; n <= NbRondes; ++n)
        ajoute(motRonde, n);
    return items;
}

std::string TexteDebutSerie(uint8_t valeur)
{
    if (valeur == 0 || valeur > ValeurPtzMax)
        return {};
    // 16 stays 16, while 17 becomes 1 and 20 becomes 4.
    return std::to_string(valeur < PremiereRonde ? valeur : valeur - PremiereRonde + 1);
}

bool DebutSeriePtz(const PlanningHebdo& planning, int jour, int quart)
{
    const std::size_t i = std::size_t(jour * NbQuartsJour + quart);
    // Column 0 is tested first: its left neighbour would be the previous day's last quarter, or
    // lie before the array on day 0. A run that passes midnight thus gets its number again.
    return quart == 0 || planning[i] != planning[i - 1];
}

int32_t CouleurValeurPtz(uint8_t valeur)
{
    if (valeur == 0)
        return CouleurVidePtz;
    // Colours have blue in the high byte and red in the low one, as in the navy 0x800000.
    if (valeur < PremiereRonde)
        return 0xFFFF80;
    switch (valeur) {
    case 17: return 0xB0D8FF;
    case 18: return 0x80FFFF;
    case 19: return 0xC6FF8C;
    case 20: return 0xFFC4FF;
    default: return CouleurVidePtz; // no meaning: drawn as nothing scheduled
    }
}

int32_t CouleurCellulePtz(const PlanningHebdo& planning, int jour, int quart, bool selectionnee, bool lacunes)
{
    const uint8_t v = planning[std::size_t(jour * NbQuartsJour + quart)];
    if (lacunes)
        return v != 0 ? CouleurLacunePleine : CouleurLacuneVide;
    return selectionnee ? CouleurSelectionPtz : CouleurValeurPtz(v);
}

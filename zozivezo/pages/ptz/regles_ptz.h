#pragma once
// The PTZ round and patrol schedule pages' rules on the camera record, without widgets: where a
// round's pauses sit, the texts the round page shows, and the patrol schedule's values, colours
// and run-start texts. The patrol schedule is a PlanningHebdo edited with the weekly grid's rules.
#include <cstdint>
#include <string>
#include <vector>

#include "zozivezo/pages/planning_hebdo.h"
#include "libs/store/enregistrements/parametres_camera.h"

inline constexpr int NbRondes = 4;
inline constexpr int NbPresetsRonde = 16;
inline constexpr int PauseMax = 255;

// Index in the rounds field of the pause at preset n (1..16) of round `ronde` (0..3); an index
// outside the field makes the record accessor throw.
inline std::size_t IndexPause(int ronde, int preset) { return std::size_t(NbPresetsRonde * ronde + preset - 1); }

// The preset's name from the camera page, or "(Preset n)" when it has none.
std::string LibellePresetRonde(const ParametresCamera& camera, int preset);
// "(" + the round word + " " + round + 1 + ")".
std::string TitreRonde(const std::string& motRonde, int ronde);
// A spin edit's text as a pause: a decimal integer (0 when it is none), brought into 0..255.
int PauseDeTexte(const std::string& texte);

// Values of the patrol schedule: 0 nothing, 1..16 a preset, 17..20 round 1..4.
inline constexpr uint8_t PremiereRonde = 17;
inline constexpr uint8_t ValeurPtzMax = 20;
inline constexpr int NbChoixPtz = ValeurPtzMax; // items of the choice list: value = item + 1

PlanningHebdo ChargePlanningPtz(const ParametresCamera& camera);
void EcritPlanningPtz(const PlanningHebdo& planning, ParametresCamera& camera);

// The choice list: 16 items "%s %2d" of the preset word, then 4 of the round word.
std::vector<std::string> ItemsChoixPtz(const std::string& motPreset, const std::string& motRonde);

// The number written where a run starts: the preset (1..16) or the round (1..4); empty for 0.
std::string TexteDebutSerie(uint8_t valeur);
// A cell starts a run at column 0 or where the value differs from its left neighbour.
bool DebutSeriePtz(const PlanningHebdo& planning, int jour, int quart);

inline constexpr int32_t CouleurVidePtz = 0xFFE8E8;
inline constexpr int32_t CouleurSelectionPtz = 0x800000; // navy
inline constexpr int32_t CouleurLacunePleine = 0xFFFFFF; // gap view: a quarter that holds a value
inline constexpr int32_t CouleurLacuneVide = 0xFF0000;   // gap view: an empty quarter (blue)
// The colour of a value: the grid's colour for 0, one for the presets, one per round.
int32_t CouleurValeurPtz(uint8_t valeur);
// The colour a cell is painted: the gap view first, then the selection, then its value.
int32_t CouleurCellulePtz(const PlanningHebdo& planning, int jour, int quart, bool selectionnee, bool lacunes);

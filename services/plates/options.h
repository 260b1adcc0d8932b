#pragma once
// Command line of the stand-in plate engine:
//   ZEL_Plaques [--divisor N] [--shift N] [--mode normal|silent|close|garbage|split] <port>
// The key options default to the settings program's own defaults; the modes other than
// normal are for tests (no answer, closing instead of answering, an answer without "#",
// the answer sent in two pieces).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zozivezo/pages/trame_plaque.h"

enum class ModeReponse { Normal, Muet, Ferme, Charabia, EnDeux };

struct OptionsMoteur {
    uint16_t Port = 0;
    ClePlaques Cle;
    ModeReponse Mode = ModeReponse::Normal;
};

// The options, or nullopt with the reason in *erreur.
std::optional<OptionsMoteur> LitOptionsMoteur(const std::vector<std::string>& arguments, std::string* erreur);

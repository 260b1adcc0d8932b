#pragma once
// Command line of the stand-in plate engine:
//   ZEL_Plaques [--divisor N] [--shift N] [--mode normal|silent|close|garbage|split]
//               [--plate TEXT] <port>
// The key options default to the settings program's own defaults; the modes other than
// normal are for tests (no answer, closing instead of answering, an answer without "#",
// the answer sent in two pieces). --plate answers that plate for every picture that decodes as
// a JPEG, with or without a comment (for pictures the settings program encodes itself).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/plates/trame_plaque.h"

enum class ModeReponse { Normal, Muet, Ferme, Charabia, EnDeux };

struct OptionsMoteur {
    uint16_t Port = 0;
    ClePlaques Cle;
    ModeReponse Mode = ModeReponse::Normal;
    std::optional<std::string> PlaqueImposee;
};

// The options, or nullopt with the reason in *erreur.
std::optional<OptionsMoteur> LitOptionsMoteur(const std::vector<std::string>& arguments, std::string* erreur);

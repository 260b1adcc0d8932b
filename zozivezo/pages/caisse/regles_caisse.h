#pragma once
// The cash register page's rules on the register table, without a window: the check of a
// register before it is saved and the note under the camera grid.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "libs/store/enregistrements/parametres_caisse.h"

// What the page would save.
struct SaisieCaisse {
    std::string Libelle; // trimmed, Windows-1252
    int32_t Code = 0;
    int32_t Modele = 0;  // the selected model (0 when none)
    int NbCameras = 0;   // camera rows of the grid
};

enum class DoublonCaisse { Aucun, Libelle, Code };

struct ControleCaisse {
    bool LibelleVide = false;
    int32_t MaxCameras = 0;      // above 0: the model takes at most this many, and the grid holds more
    DoublonCaisse Doublon = DoublonCaisse::Aucun; // the first other register met with that label or code
    int Conflits = 0;            // other registers of another model, counted before a duplicate
    bool Refuse() const { return LibelleVide || MaxCameras > 0 || Doublon != DoublonCaisse::Aucun; }
};

// The check against every other register of `table` (the one at `index` is the page's own):
// the scan stops at the first register whose label equals the entry's (case ignored) or, failing
// that, whose code equals it.
ControleCaisse VerifieSaisieCaisse(std::span<const ParametresCaisse> table, int32_t index, const SaisieCaisse& s);

// The note under the grid: message 94 up to its first "%s", the limit in decimal, then the text
// after that "%s" up to the next one. The message is never used as a format.
std::string TexteNotaBene(std::string_view message, int limite);

#pragma once
// Settings of the plate engine's exchange in the program INI, section [PlateEngine]:
// TokenDivisor and ByteShift (the exchange's key, which the engine must share) and
// StartDelayMs (the time the engine gets to start before the client's first connection).
// A missing or out-of-bounds value takes its default.
#include <cstdint>

#include "zozivezo/pages/th_plaques.h"
#include "libs/plates/trame_plaque.h"
#include "libs/store/ini/fichier_ini.h"

struct ReglagesPlaques {
    ClePlaques Cle;
    int64_t DelaiDemarrageMs = DelaiDemarrageThreadPlaquesMs;
};

ReglagesPlaques LitReglagesPlaques(const FichierIni& ini);
// From the program INI; the defaults when it cannot be read.
ReglagesPlaques LitReglagesPlaques();

#pragma once
// Clamp used by the record checks and the analysis settings.
#include <cstdint>

// A value below `minimum` becomes `defaut`; then a value above `maximum` becomes `maximum`
// (in that order, so a default above the maximum ends as the maximum). True when changed.
bool BorneValeur(int32_t* valeur, int32_t defaut, int32_t minimum, int32_t maximum);

#pragma once
// The value rules of the load-time checks, on an int32 and on a record's fields. A rule writes a
// field only when it changes it, so a record in range stays byte for byte as loaded.
#include <cstdint>
#include <limits>
#include <string_view>

#include "libs/store/borne_valeur.h"

// A port below 1 becomes `defaut`; then a port above 65,535 becomes 65,535. True when changed.
bool CorrigePort(int32_t* valeur, int32_t defaut);

namespace corrections {

constexpr int32_t PortMax = 65535;
constexpr int32_t SansMaximum = std::numeric_limits<int32_t>::max();
constexpr int32_t SansMinimum = std::numeric_limits<int32_t>::min();

// BorneValeur on an int32 field of a record.
template <class R, class Champ> bool borne(R& r, Champ champ, int32_t defaut, int32_t minimum, int32_t maximum)
{
    int32_t v = r.lit(champ);
    if (!BorneValeur(&v, defaut, minimum, maximum))
        return false;
    r.ecrit(champ, v);
    return true;
}

// CorrigePort on an int32 field of a record.
template <class R, class Champ> bool port(R& r, Champ champ, int32_t defaut)
{
    return borne(r, champ, defaut, 1, PortMax);
}

// A field (int32 or byte) equal to `si` becomes `alors`.
template <class R, class Champ, class V> bool remplace(R& r, Champ champ, V si, V alors)
{
    if (r.lit(champ) != si)
        return false;
    r.ecrit(champ, alors);
    return true;
}

// An empty text field gets `defaut` (capped to the field); true when the field changed.
template <class R, class Champ> bool texteParDefaut(R& r, Champ champ, std::string_view defaut)
{
    if (!r.vue(champ).empty() || defaut.empty())
        return false;
    r.ecrit(champ, defaut);
    return true;
}

} // namespace corrections

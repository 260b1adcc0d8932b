/*
 * Reads the plate exchange settings over a structure already holding the defaults, so a key the
 * INI lacks keeps its default.
 */
#include "zozivezo/pages/reglages_plaques.h"

#include "libs/store/ini_programme.h"

namespace {
constexpr const char* Section = "PlateEngine";
} // namespace

ReglagesPlaques LitReglagesPlaques(const FichierIni& ini)
{
    ReglagesPlaques r;
    r.Cle.Diviseur = ini.LitEntier(Section, "TokenDivisor", r.Cle.Diviseur);
    r.Cle.Constante = ini.LitEntier(Section, "ByteShift", r.Cle.Constante);
    // Corrected once both parts are read, as they form one key.
    r.Cle = CleCorrigee(r.Cle);
    const int32_t delai = ini.LitEntier(Section, "StartDelayMs", int32_t(r.DelaiDemarrageMs));
    // A negative delay keeps the default; 0 is accepted.
    if (delai >= 0)
        r.DelaiDemarrageMs = delai;
    return r;
}

ReglagesPlaques LitReglagesPlaques()
{
    const FichierIni ini(FichierIniProgramme());
    return ini.Lisible() ? LitReglagesPlaques(ini) : ReglagesPlaques{};
}

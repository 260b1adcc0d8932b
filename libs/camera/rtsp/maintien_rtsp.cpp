/*
 * Picks the keep-alive from its arguments alone and holds no clock, so a caller that does not
 * restart its count gets the same answer again.
 */
#include "libs/camera/rtsp/maintien_rtsp.h"

namespace {
constexpr std::string_view MaintienParRtsp = "/GET_PARAMETER";
constexpr int32_t PeriodeGetParameterS = 10;
constexpr int32_t PeriodeHttpS = 3;
constexpr int32_t PeriodeSamsungS = 60;
constexpr int32_t PeriodeStandardS = 20;
} // namespace

MaintienRtsp MaintienDu(VarianteRtsp variante, std::string_view commandeReinit, int32_t ecouleS)
{
    // With an empty command this kind matches no later test and ends at Aucun.
    if (variante == VarianteRtsp::Dahua && !commandeReinit.empty()) {
        // The whole text must match, case included; at 10 s nothing is due, at 11 s GetParameter
        // is.
        if (commandeReinit == MaintienParRtsp)
            return ecouleS > PeriodeGetParameterS ? MaintienRtsp::GetParameter : MaintienRtsp::Aucun;
        return ecouleS > PeriodeHttpS ? MaintienRtsp::Http : MaintienRtsp::Aucun;
    }
    if (variante == VarianteRtsp::Samsung && ecouleS > PeriodeSamsungS)
        return MaintienRtsp::GetParameterDigest;
    if (variante == VarianteRtsp::Standard && ecouleS > PeriodeStandardS)
        return MaintienRtsp::Options;
    return MaintienRtsp::Aucun;
}

// The keep-alives of a streaming session and their intervals (each limit strictly exceeded).
#include <gtest/gtest.h>

#include "libs/camera/rtsp/maintien_rtsp.h"

namespace {

using V = VarianteRtsp;
using M = MaintienRtsp;

// Runs a table of camera kind, reinit path and elapsed time through MaintienDu, mostly in pairs on
// both sides of a limit, so that accepting equality would fail.
TEST(MaintienRtsp, EachKindKeepsItsStreamAliveAtItsInterval)
{
    // For Dahua the path picks both the request and the limit: 11 is enough for /GET_PARAMETER, 4
    // for the cgi path, and an empty path gives nothing even at 600.
    const struct {
        V variante;
        const char* reinit;
        int32_t ecoule;
        M attendu;
    } cas[] = {
        {V::Dahua, "/GET_PARAMETER", 10, M::Aucun},
        {V::Dahua, "/GET_PARAMETER", 11, M::GetParameter},
        {V::Dahua, "/cgi-bin/keepalive.cgi", 3, M::Aucun},
        {V::Dahua, "/cgi-bin/keepalive.cgi", 4, M::Http},
        {V::Dahua, "", 600, M::Aucun},
        {V::Samsung, "", 60, M::Aucun},
        {V::Samsung, "", 61, M::GetParameterDigest},
        {V::Samsung, "/GET_PARAMETER", 11, M::Aucun},
        {V::Vivotek, "/GET_PARAMETER", 600, M::Aucun},
        {V::Thermovision, "", 600, M::Aucun},
        {V::Standard, "", 20, M::Aucun},
        {V::Standard, "", 21, M::Options},
    };
    for (const auto& c : cas)
        EXPECT_EQ(MaintienDu(c.variante, c.reinit, c.ecoule), c.attendu)
            << int(c.variante) << " " << c.reinit << " " << c.ecoule;
}

} // namespace

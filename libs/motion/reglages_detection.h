#pragma once
// How the callers' two settings act on the detector, in one place.
#include <algorithm>
#include <cstdint>

namespace zr8::motion {

// Sensitivity 0 to 100 (lower is more sensitive; the settings pages pass 100 minus their
// slider) becomes the grey-level difference above which a pixel counts as changed:
// 6 at 0, 31 at the pages' default of 50, 56 at 100. 6 stays just above the quantisation
// noise of a compressed camera picture; at 31 the temporal noise of a typical sensor (a few
// grey levels of spread) stays below the limit; 56 still sees a person on a contrasted
// background. Values outside 0 to 100 act as the nearest end.
constexpr int SeuilGris(int32_t sensibilite)
{
    return 6 + std::clamp<int32_t>(sensibilite, 0, 100) / 2;
}

// The threshold is the smallest blob area kept, in changed pixels after the noise removal
// (the callers pass 100 and 20 for objects, the motion threshold slider or the person size);
// 0 or less keeps every blob.
constexpr int64_t AireMinimale(int32_t seuil)
{
    return std::max<int64_t>(seuil, 1);
}

} // namespace zr8::motion

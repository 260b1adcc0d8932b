/*
 * Derives a rounded receive rate from two successive readings of a byte count.
 */
#include "viewer/live/decode/debit_titre.h"

#include <algorithm>
#include <limits>

std::optional<int32_t> DebitTitre::Lit(const void* source, int64_t octets, int64_t maintenantMs)
{
    const bool suite = source_ == source && source != nullptr;
    const int64_t recus = octets - octets_, duree = maintenantMs - instantMs_;
    // Stored before the checks, so a reading that gives no rate still serves as the base of the
    // next.
    source_ = source;
    octets_ = octets;
    instantMs_ = maintenantMs;
    if (!suite || recus < 0 || duree <= 0)
        return std::nullopt;
    // Bytes per millisecond are kilobytes per second.
    const int64_t debit = (recus + duree / 2) / duree;
    return static_cast<int32_t>(std::min<int64_t>(debit, std::numeric_limits<int32_t>::max()));
}

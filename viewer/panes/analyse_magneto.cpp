/*
 * Keeps the shared re-analysis state, with the zone packed into one atomic word, and hands
 * pictures to the plugged function under a mutex.
 */
#include "viewer/panes/analyse_magneto.h"

#include <algorithm>
#include <mutex>

namespace {

uint64_t Coin(int32_t v)
{
    // The unsigned cast stops sign extension: -5 becomes 0xFFFB and leaves the other corners' bits
    // alone.
    return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768, 32767)));
}

int32_t Coin(uint64_t mot, int decalage)
{
    return static_cast<int16_t>(static_cast<uint16_t>(mot >> decalage));
}

std::mutex& VerrouImage()
{
    static std::mutex verrou;
    return verrou;
}

std::function<void(const QImage&)>& Remise()
{
    static std::function<void(const QImage&)> remet;
    return remet;
}

} // namespace

void EtatAnalyseMagneto::FixeZone(const ZoneImage& z)
{
    zone_ = Coin(z.x1) | Coin(z.y1) << 16 | Coin(z.x2) << 32 | Coin(z.y2) << 48;
}

ZoneImage EtatAnalyseMagneto::ZoneAnalyse() const
{
    const uint64_t mot = zone_.load();
    return {Coin(mot, 0), Coin(mot, 16), Coin(mot, 32), Coin(mot, 48)};
}

EtatAnalyseMagneto& EtatAnalyse()
{
    static EtatAnalyseMagneto etat;
    return etat;
}

void BrancheImageRecherche(std::function<void(const QImage&)> remet)
{
    std::lock_guard garde(VerrouImage());
    Remise() = std::move(remet);
}

void RemetImageRecherche(const QImage& image)
{
    // Held during the call, so an unplugged function is no longer running once
    // BrancheImageRecherche returns. The function must not call back into either of them, as the
    // mutex is not recursive.
    std::lock_guard garde(VerrouImage());
    if (Remise())
        Remise()(image);
}

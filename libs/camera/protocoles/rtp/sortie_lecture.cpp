/*
 * Appends to a caller-owned buffer, refusing whatever exceeds its capacity.
 */
#include "libs/camera/protocoles/rtp/sortie_lecture.h"

#include <algorithm>
#include <cstring>

// A null buffer gets capacity 0. capacite_ is declared before longueur_, so it is ready for the
// clamp.
SortieLecture::SortieLecture(uint8_t* octets, int32_t capacite, int32_t longueur)
    : octets_(octets), capacite_(octets ? std::max(capacite, 0) : 0), longueur_(std::clamp(longueur, 0, capacite_))
{
}

bool SortieLecture::Ajoute(const uint8_t* donnees, int32_t n)
{
    // Subtracting avoids the overflow that longueur_ + n could cause.
    if (n < 0 || n > capacite_ - longueur_)
        return false;
    if (n > 0)
        std::memcpy(octets_ + longueur_, donnees, static_cast<std::size_t>(n));
    longueur_ += n;
    return true;
}

bool SortieLecture::Ajoute(std::initializer_list<uint8_t> octets)
{
    return Ajoute(octets.begin(), static_cast<int32_t>(octets.size()));
}

void SortieLecture::RetourA(int32_t longueur)
{
    longueur_ = std::clamp(longueur, 0, longueur_);
}

/*
 * Owns a heap block and its size, while the fill length belongs to the caller and is passed to
 * each append.
 */
#include "zozivezo/acquisition/tampon_octets.h"

#include <algorithm>
#include <cstring>

void TamponOctets::Alloue(int32_t taille)
{
    Libere();
    if (taille <= 0)
        return;
    octets_ = std::make_unique<uint8_t[]>(static_cast<std::size_t>(taille));
    taille_ = taille;
}

void TamponOctets::Libere()
{
    octets_.reset();
    taille_ = 0;
}

bool TamponOctets::Ajoute(std::atomic<int32_t>& longueur, const uint8_t* donnees, int32_t n, int64_t capaciteAnnoncee)
{
    const int64_t actuelle = longueur.load();
    if (!octets_ || n < 0 || actuelle < 0)
        return false;
    const int64_t limite = std::min<int64_t>(capaciteAnnoncee, taille_);
    // With a limit of 16000 and 15000 bytes held, 999 more fit and 1000 do not; the 64-bit sum
    // cannot overflow.
    if (actuelle + n >= limite)
        return false;
    if (n > 0)
        std::memcpy(octets_.get() + actuelle, donnees, static_cast<std::size_t>(n));
    longueur.store(static_cast<int32_t>(actuelle + n));
    return true;
}

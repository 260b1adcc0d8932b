/*
 * Finds the end marker, whole or cut short, at the tail of received bytes.
 */
#include "libs/recordings/fin_transfert.h"

#include <algorithm>

bool EstFinTransfert(const char* octets, std::size_t longueur)
{
    return longueur >= MarqueurFinTransfert.size() &&
           std::string_view(octets, longueur).ends_with(MarqueurFinTransfert);
}

std::size_t DebutMarqueurEnFin(std::string_view octets)
{
    // Going from long to short makes data that ends in "##" give 2, not 1.
    for (std::size_t n = std::min(octets.size(), MarqueurFinTransfert.size() - 1); n > 0; --n)
        if (MarqueurFinTransfert.starts_with(octets.substr(octets.size() - n)))
            return n;
    return 0;
}

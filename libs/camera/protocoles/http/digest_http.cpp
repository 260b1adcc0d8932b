/*
 * Computes the Digest answer from values the caller supplies, and extracts quoted parameters such
 * as realm and nonce from a challenge.
 */
#include "libs/camera/protocoles/http/digest_http.h"

#include <algorithm>

#include "libs/camera/protocoles/rtsp/digest_rtsp.h"

std::string ReponseDigestHttp(const ValeursDigest& v)
{
    const std::string ha1 = Md5Hex(v.utilisateur + ":" + v.realm + ":" + v.motDePasse);
    const std::string ha2 = Md5Hex(v.methode + ":" + v.uri);
    return Md5Hex(ha1 + ":" + v.nonce + ":" + v.nc + ":" + v.cnonce + ":" + v.qop + ":" + ha2);
}

std::string ParametreDefi(std::string_view defi, std::string_view nom)
{
    const std::size_t marqueur = defi.find(nom);
    if (marqueur == std::string_view::npos)
        return {};
    const std::size_t guillemet = marqueur + nom.size();
    // Only the first occurrence of nom is tried: a space or an unquoted value after it gives an
    // empty result.
    if (guillemet >= defi.size() || defi[guillemet] != '"')
        return {};
    // For realm="cam" at position 0, the quote is at 6, debut is 7 and fin is 10, so cam is
    // returned.
    const std::size_t debut = guillemet + 1;
    const std::size_t fin = defi.find_first_of(std::string_view("\"\r\n", 3), debut);
    if (fin == std::string_view::npos || defi[fin] != '"')
        return {};
    return std::string(defi.substr(debut, std::min(fin - debut, LargeurParametreDefi)));
}

/*
 * Computes Digest responses by chaining three MD5 texts; the hexadecimal text of the first two,
 * not their raw bytes, enters the last.
 */
#include "libs/camera/protocoles/rtsp/digest_rtsp.h"

#include <md5.h>

namespace {

constexpr std::size_t LargeurIdentite = 40;

std::string_view coupe(std::string_view texte, std::size_t largeur)
{
    return texte.substr(0, largeur);
}

} // namespace

std::string Md5Hex(std::string_view octets)
{
    // Holds the 32 digits and the closing NUL, which ends the returned string.
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), hex);
    return hex;
}

std::string ReponseDigest(const IdentiteDigest& identite, std::string_view methode, std::string_view uri)
{
    // The cut applies to the hash input alone; identite keeps its full values.
    const std::string ha1 = Md5Hex(std::string(coupe(identite.Utilisateur, LargeurIdentite)) + ":" + identite.Realm +
                                   ":" + std::string(coupe(identite.MotDePasse, LargeurIdentite)));
    const std::string ha2 = Md5Hex(std::string(methode) + ":" + std::string(uri));
    return Md5Hex(ha1 + ":" + identite.Nonce + ":" + ha2);
}

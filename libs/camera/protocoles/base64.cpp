/*
 * Converts between bytes and Base64 text, three bytes to four characters. Encoding builds a new
 * string and refuses input past a size limit; decoding rewrites the caller's buffer and stops at
 * the first ending character.
 */
#include "libs/camera/protocoles/base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a Base64 character, -1 for any other character.
int valeur(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// A character that ends the text: the fill, a blank, a line end, a NUL or any control.
bool finDeTexte(char c)
{
    // The cast keeps bytes from 0x80 up out of this test: where char is signed they would be
    // negative and end the text.
    return c == '=' || static_cast<unsigned char>(c) < '!';
}

} // namespace

std::string Encode64(const void* donnees, int longueur)
{
    // 3068 bytes give 4090 here and encode to 4092 characters; 3069 give 4092 and are refused.
    if (longueur <= 0 || 4LL * longueur / 3 >= LongueurMaxEncode64)
        return {};
    const auto* o = static_cast<const uint8_t*>(donnees);
    std::string sortie;
    sortie.reserve(std::size_t(longueur + 2) / 3 * 4);
    for (int i = 0; i < longueur; i += 3) {
        const int reste = longueur - i;
        // Missing bytes count as zero: the single byte 0x4D gives 0x4D0000, hence TQ==.
        const uint32_t bloc = uint32_t(o[i]) << 16 | (reste > 1 ? uint32_t(o[i + 1]) << 8 : 0) |
                              (reste > 2 ? uint32_t(o[i + 2]) : 0);
        sortie += Alphabet[bloc >> 18 & 63];
        sortie += Alphabet[bloc >> 12 & 63];
        sortie += reste > 1 ? Alphabet[bloc >> 6 & 63] : '=';
        sortie += reste > 2 ? Alphabet[bloc & 63] : '=';
    }
    return sortie;
}

std::string Encode64Texte(std::string_view texte)
{
    return Encode64(texte.data(), int(texte.size()));
}

int Decode64(char* texte)
{
    std::array<int, 4> groupe{};
    const char* lu = texte;
    int ecrits = 0;
    while (!finDeTexte(*lu)) {
        int n = 0;
        for (; n < 4 && !finDeTexte(*lu); ++n, ++lu) {
            const int v = valeur(*lu);
            if (v >= 0)
                groupe[n] = v;
        }
        // No group writes more bytes than the characters it has already read, so writing never
        // overtakes lu: TWFu gives the values 19, 22, 5, 46 and then the bytes 77, 97, 110.
        texte[ecrits++] = char(groupe[0] << 2 | groupe[1] >> 4);
        if (n >= 3)
            texte[ecrits++] = char((groupe[1] & 15) << 4 | groupe[2] >> 2);
        if (n == 4)
            texte[ecrits++] = char((groupe[2] & 3) << 6 | groupe[3]);
    }
    texte[ecrits] = '\0';
    return ecrits;
}

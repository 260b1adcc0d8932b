/*
 * Builds numbers byte by byte with shifts, so fields may sit at unaligned offsets and the host's
 * byte order does not matter. The pointers are not checked: the caller passes a field lying wholly
 * inside the record.
 */
#include "libs/store/enregistrements/octets.h"

#include <bit>
#include <cstring>

namespace zr8 {

int32_t lisEntier32(const uint8_t* p)
{
    // Widening first keeps the shift by 24 out of a signed int's sign bit.
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(v);
}

void ecritEntier32(uint8_t* p, int32_t valeur)
{
    uint32_t v = static_cast<uint32_t>(valeur);
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

int16_t lisEntier16(const uint8_t* p) { return static_cast<int16_t>(uint16_t(p[0] | p[1] << 8)); }

void ecritEntier16(uint8_t* p, int16_t valeur)
{
    const auto v = static_cast<uint16_t>(valeur);
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

double lisDateOle(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    return std::bit_cast<double>(v);
}

void ecritDateOle(uint8_t* p, double valeur)
{
    uint64_t v = std::bit_cast<uint64_t>(valeur);
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// The view points into the record, so it must not outlive those bytes.
std::string_view vueTexte(const uint8_t* p, std::size_t largeur)
{
    const void* nul = std::memchr(p, 0, largeur);
    std::size_t n = nul ? static_cast<const uint8_t*>(nul) - p : largeur;
    return std::string_view(reinterpret_cast<const char*>(p), n);
}

void ecritTexte(uint8_t* p, std::size_t largeur, std::string_view texte)
{
    // With width 0, largeur - 1 would wrap to a huge size.
    if (largeur == 0)
        return;
    std::size_t fin = texte.find('\0');
    if (fin != std::string_view::npos)
        texte = texte.substr(0, fin);
    // Width 21 and a 30-byte text give n = 20, with the NUL at p[20].
    std::size_t n = texte.size() < largeur - 1 ? texte.size() : largeur - 1;
    std::memcpy(p, texte.data(), n);
    p[n] = 0;
}

} // namespace zr8

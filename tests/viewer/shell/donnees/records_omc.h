/*
 * Lays out fixed-size binary test data in zero-filled strings: a 959-byte register record and an
 * 879-byte properties image holding three 117-byte sections. Numbers go through one little-endian
 * writer, and text is copied over as many bytes as it has. Sections and style strings must have
 * their exact sizes, because a replace of another length would shift every field after it.
 */
#pragma once
// OMC register records and properties files built byte by byte, as the register and the
// dispatcher write them.
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <string>

namespace omc_test {

inline void Entier(std::string& octets, std::size_t pos, int32_t v)
{
    // The lowest byte goes first: 959, or 0x3BF, gives BF 03 00 00. The four bytes must already
    // exist.
    for (std::size_t i = 0; i < 4; ++i)
        octets[pos + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

struct Record {
    int minute = 7, seconde = 0, ms = 0;
    int32_t code = 3;
    int32_t genre = 3;
    std::string texte;
    std::string styles = std::string(4, '\0'); // bold, italic, underline, strike-out
    int32_t delta = 0;
    bool force = false;
    int32_t couleur = 0;

    std::string Octets() const
    {
        std::string r(959, '\0');
        char temps[32];
        // Always 20 characters, with the hour fixed at 10; the defaults give 20261214100700000000.
        std::snprintf(temps, sizeof temps, "20261214%02d%02d%02d%06d", 10, minute, seconde, ms);
        r.replace(25, 20, temps);
        r.replace(0, 12, "OMC_VESPANE;");
        Entier(r, 56, code);
        r.replace(60, 6, "TK0001");
        Entier(r, 141, genre);
        // The cap of 801 ends the text at 946, where the styles begin.
        r.replace(145, std::min<std::size_t>(texte.size(), 801), texte.substr(0, 801));
        r.replace(946, 4, styles);
        Entier(r, 950, delta);
        r[954] = force ? 1 : 0;
        Entier(r, 955, couleur);
        return r;
    }
};

// One 117-byte section: font colour, name, size, four style bytes, background.
inline std::string Section(int32_t couleur, const std::string& nom, int32_t taille, const std::string& styles,
                           int32_t fond)
{
    std::string s(117, '\0');
    Entier(s, 0, couleur);
    // The name has 101 bytes, from 4 up to the size at 105.
    s.replace(4, nom.size(), nom);
    Entier(s, 105, taille);
    s.replace(109, 4, styles);
    Entier(s, 113, fond);
    return s;
}

// An "omc<n>.ini" of 879 bytes.
inline std::string Proprietes(int32_t gauche, int32_t haut, int32_t hauteur, int32_t largeur, int32_t opacite,
                              const std::string& entete, const std::string& corps, const std::string& pied,
                              int32_t temps, int32_t mode)
{
    std::string p(879, '\0');
    Entier(p, 0, gauche);
    Entier(p, 4, haut);
    Entier(p, 8, hauteur);
    Entier(p, 12, largeur);
    Entier(p, 16, opacite);
    // The sections follow without a gap: 20, 137, 254, then 371 for the next number.
    p.replace(20, 117, entete);
    p.replace(137, 117, corps);
    p.replace(254, 117, pied);
    Entier(p, 371, temps);
    Entier(p, 375, mode);
    return p;
}

inline const std::string SansStyle(4, '\0');
inline std::string SectionDefaut()
{
    return Section(0, "Tahoma", 10, SansStyle, 0xFF0000);
}

} // namespace omc_test

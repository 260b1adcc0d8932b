/*
 * Keeps a ticket's look as one raw block of bytes, where each getter decodes and each setter
 * encodes at a fixed offset. A block that is read, changed in one field and written back therefore
 * keeps its other bytes, even those no accessor reaches. Only input of the exact length is
 * accepted, which is why the offsets need no further checks. Apart from the block, a function maps
 * a text colour to a different key colour.
 */
#include "viewer/shell/donnees/proprietes_omc.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/fichier_octets.h"
#include "libs/store/fichier_atomique.h"

namespace {

// Five int32 fill bytes 0 to 19; three sections of 117 then end at 371, where the display time
// starts.
constexpr std::size_t DebutSections = 20;
constexpr std::size_t TailleSection = 117;
constexpr std::size_t LargeurNom = 100;
// Within a section: font colour, name (100 + NUL), size, four style bytes, background.
constexpr std::size_t PosNom = 4, PosTaille = 105, PosStyles = 109, PosFond = 113;

std::size_t DebutSection(int section)
{
    // A section number out of range falls on the nearest one: 0 gives the header at 20, 7 the
    // footer at 254.
    return DebutSections + TailleSection * static_cast<std::size_t>(std::clamp(section, 1, 3) - 1);
}

} // namespace

int32_t ProprietesTicketOMC::Entier(std::size_t pos) const
{
    uint32_t v = 0;
    // The cast to uint8_t stops a byte above 0x7F from spreading its sign into the higher bytes.
    // Bytes 2C 01 00 00 give 300 on a host of either byte order.
    for (std::size_t i = 0; i < 4; ++i)
        v |= uint32_t{static_cast<uint8_t>(octets_[pos + i])} << (8 * i);
    return static_cast<int32_t>(v);
}

void ProprietesTicketOMC::FixeEntier(std::size_t pos, int32_t v)
{
    for (std::size_t i = 0; i < 4; ++i)
        octets_[pos + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

std::optional<ProprietesTicketOMC> ProprietesTicketOMC::Lit(std::string_view octets)
{
    if (octets.size() != Taille)
        return std::nullopt;
    ProprietesTicketOMC p;
    std::memcpy(p.octets_.data(), octets.data(), Taille);
    return p;
}

ProprietesTicketOMC ProprietesTicketOMC::Defaut(int32_t gauche, int32_t haut, int32_t hauteur, int32_t largeur)
{
    // Starts from zeros, so the bytes after the display mode stay zero.
    ProprietesTicketOMC p;
    p.FixeGeometrie(gauche, haut, hauteur, largeur);
    p.FixeOpacite(50);
    for (int s = SectionEntete; s <= SectionPied; ++s)
        p.FixeSection(s, StyleSectionOMC{});
    p.FixeTempsAffichage(3);
    p.FixeModeAffichage(AffichageManuel);
    return p;
}

void ProprietesTicketOMC::FixeGeometrie(int32_t gauche, int32_t haut, int32_t hauteur, int32_t largeur)
{
    FixeEntier(0, gauche);
    FixeEntier(4, haut);
    FixeEntier(8, hauteur);
    FixeEntier(12, largeur);
}

StyleSectionOMC ProprietesTicketOMC::Section(int section) const
{
    const std::size_t d = DebutSection(section);
    StyleSectionOMC s;
    s.CouleurPolice = Entier(d);
    const std::string_view nom(octets_.data() + d + PosNom, LargeurNom);
    // Without a NUL, find gives npos and the name is all 100 characters; the view keeps it from
    // running into the size field.
    s.NomPolice = std::string(nom.substr(0, nom.find('\0')));
    s.TaillePolice = Entier(d + PosTaille);
    s.Gras = octets_[d + PosStyles] != 0;
    s.Italique = octets_[d + PosStyles + 1] != 0;
    s.Souligne = octets_[d + PosStyles + 2] != 0;
    s.Barre = octets_[d + PosStyles + 3] != 0;
    s.CouleurFond = Entier(d + PosFond);
    return s;
}

void ProprietesTicketOMC::FixeSection(int section, const StyleSectionOMC& style)
{
    const std::size_t d = DebutSection(section);
    FixeEntier(d, style.CouleurPolice);
    const std::size_t n = std::min(style.NomPolice.size(), LargeurNom);
    std::memcpy(octets_.data() + d + PosNom, style.NomPolice.data(), n);
    // With a full name of 100 the NUL lands at offset 104, just before the size at 105. Bytes
    // after the NUL keep their former content.
    octets_[d + PosNom + n] = '\0';
    FixeEntier(d + PosTaille, style.TaillePolice);
    const bool styles[] = {style.Gras, style.Italique, style.Souligne, style.Barre};
    for (std::size_t i = 0; i < 4; ++i)
        octets_[d + PosStyles + i] = styles[i] ? 1 : 0;
    FixeEntier(d + PosFond, style.CouleurFond);
}

std::filesystem::path CheminProprietesOMC(const std::filesystem::path& donnees, int n)
{
    char nom[32];
    std::snprintf(nom, sizeof nom, "omc%d.ini", n);
    return donnees / nom;
}

std::optional<ProprietesTicketOMC> LitFichierProprietesOMC(const std::filesystem::path& fichier)
{
    const auto octets = zr8::readFileBytes(fichier);
    // An absent result and a wrong length look the same to the caller.
    return octets ? ProprietesTicketOMC::Lit(*octets) : std::nullopt;
}

bool EcritFichierProprietesOMC(const std::filesystem::path& fichier, const ProprietesTicketOMC& proprietes)
{
    return RemplaceFichier(fichier, std::string(proprietes.Octets()));
}

int32_t CouleurCle(int32_t c)
{
    switch (c) {
    case 0x000000: case 0x000080: case 0x008000: case 0x008080: case 0x800080: case 0x808000: case 0xFF0000:
        return 0x800001;
    case 0x0000FF: case 0xFF00FF:
        return 0x00007F;
    case 0x00FF00: case 0x00FFFF: case 0xC0C0C0:
        return 0xFFFFFE;
    case 0x800000:
        return 0x000001;
    case 0x808080:
        return 0xA4A09F;
    case 0xA4A0A0:
        return 0x80807F;
    case 0xC0DCC0:
        return 0xF0CAA5;
    case 0xF0CAA6:
        return 0xC0DCBF;
    case 0xF0FBFF: case 0xFFFFFF:
        return 0x00FFFE;
    case 0xFFFF00:
        return 0xFEFFFF;
    default:
        // One step in value, so the result differs from `c`: 0x000010 gives 0x000011 and 0x123456
        // gives 0x123455.
        return c < 0xFFF ? c + 1 : c - 1;
    }
}

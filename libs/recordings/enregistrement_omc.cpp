/*
 * Copies one fixed-size record and decodes its fields on demand from fixed byte positions. Lit is
 * where the size is checked; the accessors then index the copy without further tests, so a changed
 * position must still fit within the 959 bytes. Texts and digit fields are cut at their first NUL
 * or at the end of their field, whichever comes first.
 */
#include "libs/recordings/enregistrement_omc.h"

#include <algorithm>
#include <cstring>

#include "platform/numbers.h"

namespace {

constexpr std::size_t PositionTexte = 145;
constexpr std::size_t PositionStyles = 946;

} // namespace

std::optional<EnregistrementOMC> EnregistrementOMC::Lit(std::string_view octets)
{
    if (octets.size() != TailleEnregistrementOMC)
        return std::nullopt;
    EnregistrementOMC e;
    std::memcpy(e.octets_.data(), octets.data(), TailleEnregistrementOMC);
    return e;
}

int32_t EnregistrementOMC::Entier(std::size_t pos) const
{
    uint32_t v = 0;
    // Each byte goes through uint8_t so that one of 0x80 or more is not sign-extended over the
    // others. The bytes E8 03 00 00 give 1000. The highest position in use, 955, reads up to the
    // record's last byte, 958.
    for (std::size_t i = 0; i < 4; ++i)
        v |= uint32_t{static_cast<uint8_t>(octets_[pos + i])} << (8 * i);
    return static_cast<int32_t>(v);
}

int32_t EnregistrementOMC::Chiffres(std::size_t pos, std::size_t taille) const
{
    const std::string_view champ(octets_.data() + pos, taille);
    return zr8::atol32(champ.substr(0, champ.find('\0')));
}

int32_t EnregistrementOMC::Minute() const { return Chiffres(35, 2); }
int32_t EnregistrementOMC::Seconde() const { return Chiffres(37, 2); }
int32_t EnregistrementOMC::Millisecondes() const { return Chiffres(39, 6); }
int32_t EnregistrementOMC::Code() const { return Entier(56); }
int32_t EnregistrementOMC::Genre() const { return Entier(141); }
int32_t EnregistrementOMC::DeltaTaille() const { return Entier(950); }
bool EnregistrementOMC::ForceCouleur() const { return octets_[954] != 0; }
// Returned whatever ForceCouleur says; the caller has to test that flag itself.
int32_t EnregistrementOMC::Couleur() const { return Entier(955); }

bool EnregistrementOMC::Style(int i) const
{
    // The four style bytes, 946 to 949, end just before DeltaTaille at 950, so an index outside 0
    // to 3 is answered with false instead of reading a neighbouring field.
    return i >= 0 && i < 4 && octets_[PositionStyles + static_cast<std::size_t>(i)] != 0;
}

std::string EnregistrementOMC::Identifiant() const
{
    const std::string_view champ(octets_.data() + 60, 100);
    return std::string(champ.substr(0, champ.find('\0')));
}

std::string EnregistrementOMC::Texte() const
{
    const std::string_view champ(octets_.data() + PositionTexte, PositionStyles - PositionTexte);
    return std::string(champ.substr(0, champ.find('\0')));
}

#pragma once
// One OMC register record of 959 bytes, as the dispatcher received it and as the ".omc" side
// file of a minute stores it. Only the fields below are read; the other bytes are kept as they
// came. Integers are little-endian; the time fields are ASCII digits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t TailleEnregistrementOMC = 959;

class EnregistrementOMC {
public:
    // Nothing unless `octets` holds exactly one record.
    static std::optional<EnregistrementOMC> Lit(std::string_view octets);

    int32_t Minute() const;        // 2 digits at 35
    int32_t Seconde() const;       // 2 digits at 37
    int32_t Millisecondes() const; // up to 6 digits at 39
    int32_t Code() const;          // register code at 56
    std::string Identifiant() const; // up to 100 characters at 60
    int32_t Genre() const;         // block kind at 141
    // The text from 145 to its NUL; a text without its NUL ends where the style bytes start.
    std::string Texte() const;
    // Bold, italic, underline and strike-out: non-zero adds the style.
    bool Style(int i) const;
    int32_t DeltaTaille() const;  // at 950
    bool ForceCouleur() const;    // at 954
    int32_t Couleur() const;      // at 955, a Windows colour 0x00BBGGRR

    std::string_view Octets() const { return {octets_.data(), octets_.size()}; }

private:
    int32_t Entier(std::size_t pos) const;
    int32_t Chiffres(std::size_t pos, std::size_t taille) const;

    std::array<char, TailleEnregistrementOMC> octets_{};
};

enum GenreBlocOMC : int32_t { BlocEfface = 0, BlocEntete = 2, BlocCorps = 3, BlocPied = 4 };

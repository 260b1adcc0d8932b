#pragma once
// Parameter records built byte by byte, independently of the record library: a record is a
// string of its size, numbers are little-endian int32, texts are followed by their NUL.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace zr8::test {

inline std::string RecordVide(std::size_t taille) { return std::string(taille, '\0'); }

inline void PoseEntier(std::string& record, std::size_t offset, int32_t valeur)
{
    const auto v = static_cast<uint32_t>(valeur);
    for (std::size_t i = 0; i < 4; ++i)
        record.at(offset + i) = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline int32_t LitEntier(const std::string& record, std::size_t offset)
{
    uint32_t v = 0;
    for (std::size_t i = 4; i-- > 0;)
        v = v << 8 | static_cast<uint8_t>(record.at(offset + i));
    return static_cast<int32_t>(v);
}

inline void PoseOctet(std::string& record, std::size_t offset, uint8_t valeur)
{
    record.at(offset) = static_cast<char>(valeur);
}

// The text and its NUL at `offset`.
inline void PoseTexte(std::string& record, std::size_t offset, const std::string& texte)
{
    record.replace(offset, texte.size(), texte);
    record.at(offset + texte.size()) = '\0';
}

// A record of random bytes: every byte that no field names must survive a load and a save.
inline std::string RecordAleatoire(std::size_t taille, std::mt19937& alea)
{
    std::string r(taille, '\0');
    for (char& c : r)
        c = static_cast<char>(alea());
    return r;
}

} // namespace zr8::test

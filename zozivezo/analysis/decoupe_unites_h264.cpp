#include "zozivezo/analysis/decoupe_unites_h264.h"

#include <cstring>

namespace {

constexpr int32_t EcartApresSps = 400;
constexpr int32_t EcartApresNal = 4;

bool estSps(uint8_t enteteNal) { return (enteteNal & 0x0F) == 7; }

bool codeQuatre(const uint8_t* d) { return d[0] == 0 && d[1] == 0 && d[2] == 0 && d[3] == 1; }
bool codeTrois(const uint8_t* d) { return d[0] == 0 && d[1] == 0 && d[2] == 1; }
bool marqueur(const uint8_t* d) { return std::memcmp(d, "H264", 4) == 0; }

// The start code at i: its length (4 or 3) when it begins a NAL, 0 otherwise.
int codeNal(const uint8_t* d, int32_t i)
{
    if (codeQuatre(d + i))
        return 4;
    if (codeTrois(d + i) && !marqueur(d + i + 3))
        return 3;
    return 0;
}

// A start code at or after debut, before n - 4: any kind after a four-byte start code,
// three-byte ones only after a three-byte start code.
bool codeSuivant(const uint8_t* d, int32_t n, int32_t debut, int longueurCode)
{
    for (int32_t j = debut; j < n - 4; ++j) {
        if (codeTrois(d + j) || (longueurCode == 4 && codeQuatre(d + j)))
            return true;
    }
    return false;
}

} // namespace

int32_t ChercheDebutSps(const uint8_t* donnees, int32_t longueur)
{
    for (int32_t i = 0; i < longueur - 8; ++i) {
        const int code = codeNal(donnees, i);
        if (code != 0 && estSps(donnees[i + code]) && codeSuivant(donnees, longueur, i + EcartApresSps, code))
            return i;
    }
    return -1;
}

int32_t ChercheFinUnite(const uint8_t* donnees, int32_t longueur)
{
    for (int32_t i = 0; i < longueur - 8; ++i) {
        const int code = codeNal(donnees, i);
        if (code == 0)
            continue;
        const int32_t ecart = estSps(donnees[i + code]) ? EcartApresSps : EcartApresNal;
        if (codeSuivant(donnees, longueur, i + ecart, code))
            return i;
    }
    return -1;
}

bool CommenceParSps(const uint8_t* donnees) { return estSps(donnees[4]) || estSps(donnees[3]); }

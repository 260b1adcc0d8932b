#include "zozivezo/acquisition/axis/correction_jpeg.h"

namespace {

// T.81 Annex K, tables K.1 (luminance) and K.2 (chrominance), in natural order.
constexpr uint8_t LuminanceK1[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr uint8_t ChrominanceK2[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Natural position of each zig-zag position.
constexpr uint8_t ZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
// IJG scale factor of quality 70: 200 - 2 x 70.
constexpr int EchelleQualite70 = 60;

TableQuantification Echelonne(const uint8_t (&table)[64])
{
    TableQuantification t{};
    for (int i = 0; i < 64; ++i) {
        const int v = (table[ZigZag[i]] * EchelleQualite70 + 50) / 100;
        t[std::size_t(i)] = static_cast<uint8_t>(v < 1 ? 1 : v);
    }
    return t;
}

void Ecrit16(uint8_t* p, int32_t valeur)
{
    p[0] = static_cast<uint8_t>(valeur >> 8);
    p[1] = static_cast<uint8_t>(valeur);
}

// The first marker FF m from `depuis` while its position stays below `limite`; -1 when none.
int32_t Cherche(const uint8_t* d, int32_t depuis, int32_t limite, uint8_t m)
{
    for (int32_t j = depuis; j < limite; ++j) {
        if (d[j] == 0xFF && d[j + 1] == m)
            return j;
    }
    return -1;
}

} // namespace

const TableQuantification& TableLuminance70()
{
    static const TableQuantification t = Echelonne(LuminanceK1);
    return t;
}

const TableQuantification& TableChrominance70()
{
    static const TableQuantification t = Echelonne(ChrominanceK2);
    return t;
}

void CorrigeEntetesJpeg(uint8_t* d, int32_t n, int32_t hauteur, int32_t largeur)
{
    for (int32_t i = 0; i < n - 2; ++i) {
        if (d[i] != 0xFF || d[i + 1] != 0xD8)
            continue;
        if (const int32_t j = Cherche(d, i + 2, n - 10, 0xC0); j >= 0) {
            Ecrit16(d + j + 5, hauteur);
            Ecrit16(d + j + 7, largeur);
        }
        if (const int32_t j = Cherche(d, i + 2, n - 138, 0xDB); j >= 0) {
            d[j + 4] = 0;
            for (int k = 0; k < 64; ++k)
                d[j + 5 + k] = TableLuminance70()[std::size_t(k)];
            d[j + 73] = 1;
            for (int k = 0; k < 64; ++k)
                d[j + 74 + k] = TableChrominance70()[std::size_t(k)];
        }
    }
}

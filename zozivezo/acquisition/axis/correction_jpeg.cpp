/*
 * Patches JPEG headers in place inside a buffer that may hold several pictures. CorrigeEntetesJpeg
 * looks for each picture start, then searches onward for the size and table markers and overwrites
 * their contents, without moving or resizing anything.
 */
#include "zozivezo/acquisition/axis/correction_jpeg.h"

namespace {

// The quality of the tables the repair writes.
constexpr int Qualite70 = 70;

// High byte first, as JPEG stores its sizes: 480 becomes 01 E0.
void Ecrit16(uint8_t* p, int32_t valeur)
{
    p[0] = static_cast<uint8_t>(valeur >> 8);
    p[1] = static_cast<uint8_t>(valeur);
}

// The first marker FF m from `depuis` while its position stays below `limite`; -1 when none.
int32_t ChercheCorrectionJpeg(const uint8_t* d, int32_t depuis, int32_t limite, uint8_t m)
{
    // Reads d[j + 1], so limite must not exceed the buffer length minus one.
    for (int32_t j = depuis; j < limite; ++j) {
        if (d[j] == 0xFF && d[j + 1] == m)
            return j;
    }
    return -1;
}

} // namespace

const TableQuantification& TableLuminance70()
{
    static const TableQuantification t = TableQuantificationEchelonnee(false, FacteurQualite(Qualite70));
    return t;
}

const TableQuantification& TableChrominance70()
{
    static const TableQuantification t = TableQuantificationEchelonnee(true, FacteurQualite(Qualite70));
    return t;
}

void CorrigeEntetesJpeg(uint8_t* d, int32_t n, int32_t hauteur, int32_t largeur)
{
    for (int32_t i = 0; i < n - 2; ++i) {
        if (d[i] != 0xFF || d[i + 1] != 0xD8)
            continue;
        if (const int32_t j = ChercheCorrectionJpeg(d, i + 2, n - 10, 0xC0); j >= 0) {
            Ecrit16(d + j + 5, hauteur);
            Ecrit16(d + j + 7, largeur);
        }
        // The last byte written is at j + 74 + 63 = j + 137, so this limit keeps both tables
        // inside the buffer.
        if (const int32_t j = ChercheCorrectionJpeg(d, i + 2, n - 138, 0xDB); j >= 0) {
            d[j + 4] = 0;
            for (int k = 0; k < 64; ++k)
                d[j + 5 + k] = TableLuminance70()[std::size_t(k)];
            d[j + 73] = 1;
            for (int k = 0; k < 64; ++k)
                d[j + 74 + k] = TableChrominance70()[std::size_t(k)];
        }
    }
}

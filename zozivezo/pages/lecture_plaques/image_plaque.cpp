/*
 * Handles 24-bit bitmaps for plate reading: it makes one from RGB pixels, crops one in place and
 * turns one into a JPEG, and computes the reduced sizes used by the zones. Rows are padded to four
 * bytes and normally stored bottom row first, and the functions rely on OctetsLigneBmp for that
 * padding. The functions share no state; sizes are computed in 64 bits and checked against the
 * buffer length before a bitmap received from the caller is read.
 */
#include "zozivezo/pages/lecture_plaques/image_plaque.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/photo_jpeg.h"

namespace {

// Bytes are assembled one by one, so neither the alignment of the pointer nor the byte order of
// the machine matters. The casts to unsigned keep a high top byte from overflowing the shift.
int32_t lit32(const uint8_t* p) { return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24); }
uint16_t lit16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void ecrit32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// Where the rows of a readable 24-bit bitmap lie.
struct Bitmap {
    const uint8_t* pixels = nullptr;
    int largeur = 0;
    int hauteur = 0;
    bool basEnHaut = true;
};

// The header keeps 16 bits of each dimension.
constexpr int32_t DimensionMax = 0xFFFF;

// Accepts only uncompressed 24-bit bitmaps whose rows all lie within longueur. The last test comes
// after b is filled, so b may be used only when the result is true.
bool litBitmap(const uint8_t* bmp, int32_t longueur, Bitmap& b)
{
    if (!bmp || longueur < TailleEnteteBmp || bmp[0] != 'B' || bmp[1] != 'M')
        return false;
    const int32_t debut = lit32(bmp + 10), largeur = lit32(bmp + 18), hauteur = lit32(bmp + 22);
    if (lit16(bmp + 28) != 24 || lit32(bmp + 30) != 0 || debut < TailleEnteteBmp || largeur < 1 ||
        largeur > DimensionMax || hauteur == 0 || hauteur < -DimensionMax || hauteur > DimensionMax)
        return false;
    b.largeur = largeur;
    // A negative height is the BMP way of saying that the top row comes first.
    b.hauteur = hauteur < 0 ? -hauteur : hauteur;
    b.basEnHaut = hauteur > 0;
    b.pixels = bmp + debut;
    // In 64 bits because 65535 rows of 196608 bytes are about 12.9 billion, beyond 32 bits.
    return int64_t(debut) + OctetsLigneBmp(largeur) * b.hauteur <= longueur;
}

} // namespace

// Rounds a row up to a multiple of four: 481 pixels take 1443 bytes and occupy 1444.
int64_t OctetsLigneBmp(int64_t largeur) { return (largeur * 3 + 3) / 4 * 4; }

int32_t TailleReduite(int32_t taille, int32_t index)
{
    switch (index) {
    case 0: return taille;
    case 1: return int32_t(int64_t(taille) * 3 / 4);
    case 2: return taille / 2;
    case 3: return taille / 3;
    case 4: return taille / 4;
    // Also catches an index outside the list, such as the -1 of an empty selection.
    default: return taille / 5;
    }
}

// Crops inside the caller's buffer. H, W, h and w come from the caller and not from the header,
// and the rows are taken as bottom-up right after a header of TailleEnteteBmp bytes.
int RecadreImageBmp(uint8_t* bmp, int32_t longueur, int32_t H, int32_t W, int32_t* longueurSortie, int32_t x,
                    int32_t y, int32_t h, int32_t w)
{
    if (!bmp || H < 1 || W < 1 || h < 1 || w < 1 || H > DimensionMax || W > DimensionMax ||
        longueur < TailleEnteteBmp + OctetsLigneBmp(W) * H)
        return -1;
    // A crop larger than the picture in either direction leaves the bitmap untouched and still
    // counts as success.
    if (H < h || W < w) {
        *longueurSortie = longueur;
        return 0;
    }
    const int64_t ligneEntree = OctetsLigneBmp(W), ligneSortie = OctetsLigneBmp(w);
    const int64_t taille = TailleEnteteBmp + ligneSortie * h;
    // The value initialisation zeroes the padding bytes, which the row copies below do not write.
    std::unique_ptr<uint8_t[]> travail(new (std::nothrow) uint8_t[size_t(taille)]());
    if (!travail)
        return -1;
    // y counts from the top but the rows are stored from the bottom: with H = 480, h = 240 and y =
    // 60 the copy starts at stored row 180. The clamp shifts a crop that would leave the picture
    // back inside it.
    const int64_t premiereLigne = std::clamp<int64_t>(int64_t(H - h) - y, 0, H - h);
    const int64_t premiereColonne = std::clamp<int64_t>(x, 0, W - w);
    for (int64_t r = 0; r < h; ++r)
        std::memcpy(travail.get() + TailleEnteteBmp + r * ligneSortie,
                    bmp + TailleEnteteBmp + (premiereLigne + r) * ligneEntree + premiereColonne * 3, size_t(w) * 3);
    EcritEnteteBmp(travail.get(), h, w);
    // The result fits, as neither dimension exceeds the original that longueur was checked
    // against.
    std::memcpy(bmp, travail.get(), size_t(taille));
    *longueurSortie = int32_t(taille);
    return 0;
}

int CompresseBmpEnJpeg(const uint8_t* bmp, int32_t longueur, uint8_t* sortie, int32_t* longueurSortie,
                       int32_t capacite)
{
    *longueurSortie = 0;
    Bitmap b;
    if (!litBitmap(bmp, longueur, b))
        return -1;
    // Rows bottom-up without padding, as the encoder takes them.
    const int64_t ligne = OctetsLigneBmp(b.largeur), utile = int64_t(b.largeur) * 3;
    std::vector<uint8_t> pixels(size_t(utile * b.hauteur));
    for (int r = 0; r < b.hauteur; ++r) {
        // A top-down bitmap is read from its last row, so that the encoder gets the same order in
        // both cases.
        const int source = b.basEnHaut ? r : b.hauteur - 1 - r;
        std::memcpy(pixels.data() + r * utile, b.pixels + source * ligne, size_t(utile));
    }
    FormatJpeg format;
    format.bmp = true;
    const auto jpeg = EncodeJpegPixels(pixels.data(), b.largeur, b.hauteur, format, QualiteJpegPlaque);
    // Nothing is copied unless the whole JPEG fits; on failure the output length stays 0.
    if (!jpeg || capacite < 0 || jpeg->size() > size_t(capacite))
        return -1;
    std::memcpy(sortie, jpeg->data(), jpeg->size());
    *longueurSortie = int32_t(jpeg->size());
    return 0;
}

std::vector<uint8_t> BmpDepuisRvb(const uint8_t* rvb, int largeur, int hauteur, int octetsParLigne)
{
    const int64_t ligne = OctetsLigneBmp(largeur);
    std::vector<uint8_t> bmp(size_t(TailleEnteteBmp + ligne * hauteur), 0);
    EcritEnteteBmp(bmp.data(), hauteur, largeur);
    // A file for other readers: its real file and pixel sizes.
    ecrit32(bmp.data() + 2, uint32_t(bmp.size()));
    ecrit32(bmp.data() + 34, uint32_t(ligne * hauteur));
    for (int r = 0; r < hauteur; ++r) {
        // Source rows run from the top, so the last is read first; octetsParLigne is the source's
        // own row length, which may differ from the bitmap's.
        const uint8_t* source = rvb + int64_t(hauteur - 1 - r) * octetsParLigne;
        uint8_t* cible = bmp.data() + TailleEnteteBmp + r * ligne;
        for (int c = 0; c < largeur; ++c) {
            // Swaps red and blue, since a bitmap stores blue first.
            cible[3 * c] = source[3 * c + 2];
            cible[3 * c + 1] = source[3 * c + 1];
            cible[3 * c + 2] = source[3 * c];
        }
    }
    return bmp;
}

#pragma once
// The motion-analysis library the analysis threads call: independent detector channels fed
// 24-bit BMP pictures in memory (a 54-byte header, then 3 bytes a pixel, rows bottom-up, no
// row padding). Each call compares its picture with the previous picture given to the same
// channel and reports up to 10 moving blobs, the largest first, with centres in pixels of the
// picture, Y counted from the top. A channel is used by one caller at a time, but different
// channels may be used from different threads at once.
#include <cstdint>

// Number of channels: two for each of the 120 analysis slots.
constexpr int32_t ZELVIDEO_NbCanaux = 240;
// Most blobs one call reports.
constexpr int32_t ZELVIDEO_NbBlobsMax = 10;

// Prepares a channel for pictures of that size (any previous state of the channel is
// dropped). 0 when ready; -1 for a channel number out of range, -2 for a size that is not
// positive or exceeds 2,560 x 2,048 pixels, -3 when memory is short.
int32_t ZELVIDEO_InitVideo(int32_t canal, int32_t hauteur, int32_t largeur);

// Releases a channel; it refuses pictures until initialised again. 0, or -1 out of range.
int32_t ZELVIDEO_ResetVideo(int32_t canal);

// Analyses one picture of the channel's size (longueur = 54 + hauteur x largeur x 3).
// sensibilite 0 to 100, lower is more sensitive; seuil is the smallest blob area in pixels.
// With drapeau non-zero the picture becomes the detector's view: every pixel taken as
// unchanged is set to 0, 0, 0 and a changed pixel that was black becomes 1, 1, 1; with
// drapeau 0 no byte of the picture changes. On success writes nombre (0 to 10) and the 10
// entries of x and y (unused ones 0) and answers 0. The first picture after
// ZELVIDEO_InitVideo gives no blob. A channel not initialised answers -1, a missing buffer or
// a length other than the channel's picture length -2; then nothing is read or written.
// resultat is never read nor written.
int32_t ZELVIDEO_NouvelleImage(int32_t canal, int32_t sensibilite, uint8_t* image, int32_t longueur,
                               int32_t* nombre, int32_t* x, int32_t* y, uint8_t drapeau, int32_t seuil,
                               void* resultat);

// The same, then for each blob its direction in degrees (y down: 0 right, 90 down) of its
// move from the nearest blob of the channel's previous picture (0 when that picture had
// none), the width and the height of its box (10 entries each, unused ones 0).
int32_t ZELVIDEO_NouvelleImage_PLUS(int32_t canal, int32_t sensibilite, uint8_t* image, int32_t longueur,
                                    int32_t* nombre, int32_t* x, int32_t* y, uint8_t drapeau, int32_t seuil,
                                    void* resultat, double* directions, int32_t* largeurs, int32_t* hauteurs);

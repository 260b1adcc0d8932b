#pragma once
// The rules of the live picture display that need no window: the MJPEG fluidity table, how many
// JPEG pictures the decode thread skips, the overlay's every-other rule, the decode scale of a
// JPEG picture, the overlay's BMP size test and the digital zoom rectangle.
#include <cstdint>

// A row of the fluidity table: g panes, f pictures a second.
struct LigneFluidite {
    int32_t Voies = 0;
    int32_t Cadence = 0;
};
// The row of FluiditeMjpeg 1..5 (outside: the nearest row).
LigneFluidite Fluidite(int32_t fluiditeMjpeg);

// Pictures a second since the pane became active, to the nearest integer; 0 before any time.
int32_t CadenceJpeg(int32_t imagesJpeg, int64_t ms);

// What the JPEG step looks at to choose how many pictures it skips before the one it decodes.
struct LagJpeg {
    int32_t TailleDerniere = 0;        // size of the last picture; 0 before the first
    int32_t RemplissageTransport = 0;  // bytes waiting in the transport buffer
    int32_t RemplissageTravail = 0;    // bytes waiting in the work buffer
    int32_t NombreVoiesMosaique = 0;
    int32_t Cadence = 0;               // CadenceJpeg
    int32_t FluiditeMjpeg = 3;
};
inline constexpr int32_t TailleReferenceJpeg = 150000;
// 0, 1 or 2: two when a buffer holds more than 2L bytes, one when more than L (L twice the last
// size, 150,000 before the first), else one when the mosaic reaches g panes and the pane already
// runs at f; never any at fluidity 5.
int32_t SautsJpeg(const LagJpeg& lag);

// The overlay's threshold m: a mosaic of m panes or more shows every second picture.
int32_t SeuilSautVisu(int32_t fluiditeMjpeg);

// DCT divisor (1, 2, 4 or 8) for the quality 1..4 and the pane's height and width h, w against
// the learned picture size H, W (0: not learned, full size).
int DiviseurJpeg(int32_t qualite, int32_t h, int32_t w, int32_t H, int32_t W);
// DCT divisor of a recorded JPEG picture of learned height h on a picture control of height H:
// 8 when h / 5 > H, 4 when h / 3 > H, 2 when H < 3h / 4 (integer divisions), else 1; 1 while
// either height is unknown (0 or less).
int DiviseurJpegLecture(int32_t h, int32_t H);

// Width and height of a BMP from the 16-bit values at bytes 18 and 22; 0 and 0 when too short.
struct TailleBmp {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};
TailleBmp LitTailleBmp(const uint8_t* bmp, int32_t taille);
// The overlay's size test: exactly width x height x 3 + 54 bytes (so rows carry no filler).
bool TailleBmpAttendue(const uint8_t* bmp, int32_t taille);

// ZoomLargeur raised to a multiple of 5.
int32_t ZoomLargeurMultiple(int32_t zoomLargeur);

// The zoom rectangle of a largeur x hauteur picture from the percent fields; w or h below 1:
// nothing to crop (Vide). Kept inside the picture.
struct RectangleZoom {
    int32_t X = 0, Y = 0, L = 0, H = 0;
    bool Vide() const { return L < 1 || H < 1; }
};
RectangleZoom RectangleRecadrage(int32_t largeur, int32_t hauteur, int32_t zoomX, int32_t zoomY,
                                 int32_t zoomLargeur, int32_t zoomHauteur);

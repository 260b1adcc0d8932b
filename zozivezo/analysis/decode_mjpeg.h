#pragma once
// Motion-JPEG pictures of the analysis: one JPEG taken out of the stream's bytes and decoded
// into a BMP picture's bottom-up BGR rows.
#include <cstddef>
#include <cstdint>
#include <optional>

class TH_analyse;

// The JPEG opened by the rang-th start-of-image marker (FF D8) of the data, through the first
// end-of-image marker (FF D9) after it: [debut, fin + 2). nullopt when either is missing.
struct JpegTrouve {
    std::size_t debut = 0;
    std::size_t fin = 0; // position of FF D9
};
std::optional<JpegTrouve> TrouveJpeg(const uint8_t* donnees, std::size_t longueur, int rang);

// DCT divisor (1, 2, 4 or 8) of a picture of the recorded full-size width, from the
// monitors' smallest size code.
int DiviseurMjpeg(bool modeReglage, int codeTaille, int32_t hauteurMjpeg, int32_t largeurMjpeg);

// Takes the third JPEG of the data (the analysis objects of this program run in settings mode)
// and decodes it, at full size, into image from offset 54: bottom-up BGR rows of width x 3
// bytes, no padding. Picture size = width x height x 3 + 54 when it fits in
// TailleImageMax (the settings-mode capacity); otherwise nothing is copied and the size stays 0 (-1). The first
// decoded picture fixes HauteurImageMjpeg and LargeurImageMjpeg. Bytes used: through the
// end marker, 0 when no JPEG was found. The caller writes the header with EcritEnteteBmp.
int DecodeImageMjpeg(TH_analyse& o, const uint8_t* donnees, int32_t longueur, uint8_t* image,
                     int32_t* tailleImage, int32_t* octetsUtilises, int32_t* largeur, int32_t* hauteur);

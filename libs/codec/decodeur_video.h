#pragma once
// One decoder instance: cuts the first picture out of the caller's data, decodes it with
// libavcodec (one thread, low delay: a picture out of each call) and writes it as a BMP picture
// (bottom-up BGR behind its 54-byte header) scaled down to fit the suite's picture buffers.
#include <cstdint>
#include <memory>
#include <vector>

#include "libs/codec/decoupe_image.h"

enum class CodecVideo { Mpeg4, H264 };

struct ResultatDecodage {
    int32_t code = -1;     // 0 decoded (or held back before the first key picture), -1 failure,
                           // -2 a stream this decoder cannot decode at all
    int32_t utilises = 0;  // bytes of the data taken by this call
    int32_t taille = 0;    // picture length, header included; 0 when nothing was written
    int32_t largeur = 0;
    int32_t hauteur = 0;
    bool cle = false;      // the picture was a key picture
};

class DecodeurVideo {
public:
    explicit DecodeurVideo(CodecVideo codec);
    ~DecodeurVideo();
    DecodeurVideo(const DecodeurVideo&) = delete;
    DecodeurVideo& operator=(const DecodeurVideo&) = delete;

    bool Ouvert() const;

    // Decodes the first picture of the data (at most OctetsEntreeMax bytes are looked at).
    // Its end is the next picture's start, or the end of the data when entiere. convertir
    // false leaves the picture buffer untouched (a picture that will not be shown).
    ResultatDecodage Decode(const uint8_t* donnees, int32_t longueur, uint8_t* image, bool convertir, bool entiere);

private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

#pragma once
// One decoder instance: cuts the first picture out of the caller's data, decodes it with
// libavcodec (one thread, low delay: a picture out of each call) and writes it as a BMP picture
// (bottom-up BGR behind its 54-byte header) scaled down to fit the suite's picture buffers, or
// leaves it for a conversion at a pane's size.
// A video panel instead hands it whole pictures one by one and has the last one converted, a
// part of it scaled to the panel, into 32-bit pixels. An H.264 decoder made for a panel takes
// the pictures as the panel gets them: headers alone, or a picture's slices over several calls.
#include <cstdint>
#include <memory>
#include <vector>

#include "libs/codec/decoupe_image.h"
#include "libs/codec/taille_image.h"

enum class CodecVideo { Mpeg4, H264, Mjpeg }; // Mjpeg: whole pictures only

struct AVFrame;

// A picture a decoder gave, kept by reference (libavcodec's buffer, no copy) while the decoder
// goes on: the picture a pane shows, converted again at its own size for a photo.
class ImageGardee {
public:
    ~ImageGardee();
    ImageGardee(const ImageGardee&) = delete;
    ImageGardee& operator=(const ImageGardee&) = delete;
    // Scales it to largeur x hauteur pixels of 32 bits, as DecodeurVideo::ConvertitImage does.
    bool Convertit(int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas) const;

private:
    friend class DecodeurVideo;
    explicit ImageGardee(AVFrame* trame) : trame_(trame) {}
    AVFrame* trame_;
};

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
    // enMorceaux (H.264 only): DecodeEntiere is handed the stream in pieces, as a video panel gets
    // it (parameter sets alone, a picture's slices one by one); it gives a picture only once all
    // of it came, and holds back the pictures before the first key picture, which cannot be
    // decoded.
    explicit DecodeurVideo(CodecVideo codec, bool enMorceaux = false);
    ~DecodeurVideo();
    DecodeurVideo(const DecodeurVideo&) = delete;
    DecodeurVideo& operator=(const DecodeurVideo&) = delete;

    bool Ouvert() const;

    // Decodes the first picture of the data (at most OctetsEntreeMax bytes are looked at).
    // Its end is the next picture's start, or the end of the data when entiere. convertir
    // false leaves the picture buffer untouched (a picture that will not be shown).
    ResultatDecodage Decode(const uint8_t* donnees, int32_t longueur, uint8_t* image, bool convertir, bool entiere);

    // Takes out, one per call in presentation order, the pictures a decoder that reorders the
    // stream's pictures still holds (as Decode gives them; code 0 and no picture once none is
    // left), then starts afresh: when the last picture sent was a key picture, the next one may be
    // any picture after it; otherwise pictures wait for the next key picture. Nothing happens for
    // a stream whose pictures are not reordered.
    ResultatDecodage Vide(uint8_t* image, bool convertir);

    // Scales the picture the last Decode gave (written or not) to largeur x hauteur pixels of 32
    // bits, as ConvertitDerniere does: a pane's picture made without the BMP at full size. False
    // without such a picture.
    bool ConvertitImage(int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas);
    // The picture the last Decode or Vide gave, kept; none without such a picture.
    std::shared_ptr<const ImageGardee> GardeImage() const;

    // Decodes one whole picture (its headers and coded units, nothing behind it); true when it
    // gave a picture, which is kept as the last one. In pieces: one piece of the stream; true
    // when it completed a picture.
    bool DecodeEntiere(const uint8_t* donnees, int32_t longueur);
    // Size of the last picture; 0 x 0 before the first.
    Dimensions TailleDerniere() const;
    // Scales the part `source` of the last picture to largeur x hauteur pixels of 32 bits
    // (0xffRRGGBB, rows of `pas` bytes). False without a picture, or when source does not lie
    // inside it.
    bool ConvertitDerniere(RectangleImage source, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas);

private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

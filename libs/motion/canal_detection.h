#pragma once
// One detector channel: the grey levels of the previous picture it was given, the work
// buffers of one analysis and the blobs of its last picture. Everything is allocated when the
// channel is created, nothing per picture.
#include <array>
#include <cstdint>
#include <vector>

#include "libs/motion/composantes.h"
#include "libs/motion/masque_bits.h"
#include "libs/motion/zelvideo.h"

namespace zr8::motion {

constexpr int NbBlobsMax = ZELVIDEO_NbBlobsMax;
// The BMP header in front of a picture's bits.
constexpr int64_t TailleEntete = 54;

// A moving blob: centre, box and direction, in pixels of the picture with Y from the top.
struct Blob {
    int32_t x = 0;
    int32_t y = 0;
    int32_t largeur = 0;
    int32_t hauteur = 0;
    double direction = 0.0; // degrees, y down, from the nearest blob of the previous picture
};

struct Detection {
    int nombre = 0;
    std::array<Blob, NbBlobsMax> blobs{};
};

class CanalDetection {
public:
    // A channel for pictures of that size (both positive).
    CanalDetection(int hauteur, int largeur);

    // Length of a picture of the channel's size: the 54-byte header and 3 bytes a pixel.
    int64_t LongueurImage() const;

    // Analyses the bits of one picture (after its header) against the previous one and keeps
    // them as the next reference; with vue, turns them into the detector's view.
    Detection Analyse(uint8_t* pixels, int32_t sensibilite, bool vue, int32_t seuil);

private:
    void ChoisitBlobs(int nbComposantes, int64_t aireMin, Detection& d) const;
    void OrienteBlobs(Detection& d) const;

    int hauteur_;
    int largeur_;
    bool premiere_ = true;
    std::vector<uint8_t> gris_;
    std::vector<uint8_t> octetsLigne_;
    MasqueBits masque_;
    MasqueBits travail_;
    Composantes composantes_;
    Detection precedente_;
};

} // namespace zr8::motion

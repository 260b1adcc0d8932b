#pragma once
// An AVI film written by libavformat's AVI muxer: one video stream of compressed pictures
// tagged "H264" or "DX50" (the muxer writes the tag as the stream's handler too), 24 bits,
// pictures per 1,000 seconds as its rate, and an optional G.711 µ-law sound stream (8,000 Hz,
// mono, 8 bits). No widgets.
#include <cstdint>
#include <memory>
#include <string>

struct FormatAvi {
    bool H264 = false;    // "H264", else MPEG-4 part 2 "DX50"
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    int32_t Cadence = 0;  // pictures per 1,000 seconds
    bool Son = false;     // a µ-law sound stream beside the video
};

class EcrivainAvi {
public:
    EcrivainAvi();
    ~EcrivainAvi(); // closes the film when still open
    EcrivainAvi(const EcrivainAvi&) = delete;
    EcrivainAvi& operator=(const EcrivainAvi&) = delete;

    // Creates the file and its streams; false when the file or a stream cannot be made.
    bool Ouvre(const std::string& chemin, const FormatAvi& format);
    // The next picture, flagged as a key picture or not; false on a write failure.
    bool EcritImage(const uint8_t* donnees, int32_t longueur, bool cle);
    // The next µ-law bytes; false on a write failure or without a sound stream.
    bool EcritSon(const uint8_t* donnees, int32_t longueur);
    // Writes the index and closes; false when the film could not be finished.
    bool Ferme();

    int64_t ImagesEcrites() const;

private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

// Whether a compressed picture is one a player can start on: an intra VOP (MPEG-4 part 2) or
// a picture holding an IDR slice (H.264).
bool ImageCleMpeg4(const uint8_t* donnees, std::size_t longueur);
bool ImageCleH264(const uint8_t* donnees, std::size_t longueur);

#pragma once
// RTP/JPEG payloads (RFC 2435) put back together into whole JPEG pictures: the fragments of one
// picture in order of their offsets, then SOI, the two quantisation tables as two 67-byte DQT
// segments in a row (computed from Q, or the ones sent in band when Q is 128 or more), DRI for
// the types with restart markers, SOF0, the standard Huffman tables, SOS, the scan data and EOI.
// A picture with a lost fragment is dropped whole.
#include <cstdint>
#include <functional>
#include <vector>

#include "libs/camera/protocoles/rtp/entete_rtp.h"
#include "libs/camera/protocoles/rtp/tables_jpeg.h"

class DepaqueteurJpeg {
public:
    // Receives each whole picture.
    using Receveur = std::function<void(const uint8_t* image, std::size_t n)>;
    explicit DepaqueteurJpeg(Receveur receveur) : receveur_(std::move(receveur)) {}

    // The payload p[0, n) of the packet whose header is `entete`.
    void Paquet(const uint8_t* p, int32_t n, const EnteteRtp& entete);

private:
    struct EnteteJpeg {
        uint32_t decalage = 0;
        uint8_t type = 0;
        uint8_t q = 0;
        int32_t largeur = 0;
        int32_t hauteur = 0;
        uint16_t intervalleRedemarrage = 0;
    };
    bool LitEntete(const uint8_t*& p, int32_t& n, EnteteJpeg& e);
    bool LitTables(const uint8_t*& p, int32_t& n, const EnteteJpeg& e);
    void Termine();

    Receveur receveur_;
    std::vector<uint8_t> scan_;
    EnteteJpeg image_;
    bool enCours_ = false;
    uint32_t horodatage_ = 0;
    uint16_t sequenceSuivante_ = 0;
    TableQuantification luminance_{};
    TableQuantification chrominance_{};
    bool tablesEnBande_ = false;
};

// The header bytes of a picture (SOI up to SOS) for the values given.
std::vector<uint8_t> EnteteImageJpeg(uint8_t type, int32_t largeur, int32_t hauteur, uint16_t intervalleRedemarrage,
                                     const TableQuantification& luminance, const TableQuantification& chrominance);

#pragma once
// One H.264 decoder that exports motion vectors, kept for a connection's whole stream.
#include <cstdint>
#include <vector>

#include "services/vovid264/grille_vecteurs.h"

extern "C" {
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
}

class DecodeurVecteurs {
public:
    DecodeurVecteurs();
    ~DecodeurVecteurs();
    DecodeurVecteurs(const DecodeurVecteurs&) = delete;
    DecodeurVecteurs& operator=(const DecodeurVecteurs&) = delete;

    // Decodes one access unit; the grid of the last picture it yields, zeros when none.
    GrilleVecteurs Analyse(const std::vector<uint8_t>& unite);

private:
    AVCodecContext* contexte_ = nullptr;
    AVFrame* image_ = nullptr;
    AVPacket* paquet_ = nullptr;
};

/*
 * Feeds H.264 access units to one libavcodec context and turns each decoded picture into a motion
 * grid. The context keeps reference pictures between calls, so the units must be of one stream and
 * in order.
 */
#include "services/vovid264/decodeur_vecteurs.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

DecodeurVecteurs::DecodeurVecteurs()
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    contexte_ = avcodec_alloc_context3(codec);
    image_ = av_frame_alloc();
    paquet_ = av_packet_alloc();
    if (contexte_ == nullptr)
        return;
    contexte_->flags |= AV_CODEC_FLAG_LOW_DELAY;
    // Without this flag the frames carry no vectors and every grid would be zeros.
    contexte_->flags2 |= AV_CODEC_FLAG2_EXPORT_MVS;
    // Frame threading would hold pictures back, and a reply would then describe an earlier unit.
    contexte_->thread_count = 1;
    // A failed open leaves contexte_ null, and Analyse then answers zeros.
    if (avcodec_open2(contexte_, codec, nullptr) < 0)
        avcodec_free_context(&contexte_);
}

DecodeurVecteurs::~DecodeurVecteurs()
{
    av_packet_free(&paquet_);
    av_frame_free(&image_);
    avcodec_free_context(&contexte_);
}

GrilleVecteurs DecodeurVecteurs::Analyse(const std::vector<uint8_t>& unite)
{
    GrilleVecteurs grille;
    if (contexte_ == nullptr || image_ == nullptr || paquet_ == nullptr || unite.empty())
        return grille;
    if (av_new_packet(paquet_, int(unite.size())) < 0)
        return grille;
    // av_new_packet has added the zeroed padding the decoder may read beyond the unit.
    std::copy(unite.begin(), unite.end(), paquet_->data);
    const int envoi = avcodec_send_packet(contexte_, paquet_);
    av_packet_unref(paquet_);
    if (envoi < 0)
        return grille;
    while (avcodec_receive_frame(contexte_, image_) == 0) {
        grille = GrilleDeImage(*image_);
        av_frame_unref(image_);
    }
    return grille;
}

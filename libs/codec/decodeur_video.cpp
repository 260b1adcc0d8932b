#include "libs/codec/decodeur_video.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include "libs/codec/taille_image.h"

struct DecodeurVideo::Etat {
    Classeur classeur = nullptr;
    AVCodecContext* contexte = nullptr;
    AVPacket* paquet = nullptr;
    AVFrame* trame = nullptr;
    SwsContext* conversion = nullptr;
    std::vector<uint8_t> tampon; // the picture with libavcodec's padding behind it
    bool cleVue = false;

    ~Etat()
    {
        sws_freeContext(conversion);
        av_frame_free(&trame);
        av_packet_free(&paquet);
        avcodec_free_context(&contexte);
    }

    int Envoie(const uint8_t* image, std::size_t longueur);
    void Ecrit(uint8_t* image, Dimensions taille);
};

namespace {

bool EstIndecodable(int erreur)
{
    return erreur == AVERROR_PATCHWELCOME || erreur == AVERROR(ENOSYS) || erreur == AVERROR_DECODER_NOT_FOUND;
}

} // namespace

DecodeurVideo::DecodeurVideo(CodecVideo codec) : etat_(std::make_unique<Etat>())
{
    const bool h264 = codec == CodecVideo::H264;
    etat_->classeur = h264 ? ClasseH264 : ClasseMpeg4;
    const AVCodec* decodeur = avcodec_find_decoder(h264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_MPEG4);
    if (!decodeur)
        return;
    AVCodecContext* contexte = avcodec_alloc_context3(decodeur);
    if (!contexte)
        return;
    contexte->thread_count = 1;
    contexte->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(contexte, decodeur, nullptr) < 0) {
        avcodec_free_context(&contexte);
        return;
    }
    etat_->contexte = contexte;
    etat_->paquet = av_packet_alloc();
    etat_->trame = av_frame_alloc();
}

DecodeurVideo::~DecodeurVideo() = default;

bool DecodeurVideo::Ouvert() const
{
    return etat_->contexte && etat_->paquet && etat_->trame;
}

// Sends one picture and takes its frame: 0, or libavcodec's error.
int DecodeurVideo::Etat::Envoie(const uint8_t* image, std::size_t longueur)
{
    tampon.resize(longueur + AV_INPUT_BUFFER_PADDING_SIZE);
    std::memcpy(tampon.data(), image, longueur);
    std::memset(tampon.data() + longueur, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    paquet->data = tampon.data();
    paquet->size = static_cast<int>(longueur);
    const int envoi = avcodec_send_packet(contexte, paquet);
    av_packet_unref(paquet);
    if (envoi < 0 && envoi != AVERROR(EAGAIN))
        return envoi;
    return avcodec_receive_frame(contexte, trame);
}

// Converts the frame to BGR at the given size, written from the last row up behind the header.
void DecodeurVideo::Etat::Ecrit(uint8_t* image, Dimensions taille)
{
    conversion = sws_getCachedContext(conversion, trame->width, trame->height,
                                      static_cast<AVPixelFormat>(trame->format), taille.largeur, taille.hauteur,
                                      AV_PIX_FMT_BGR24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!conversion)
        return;
    const int pas = taille.largeur * 3;
    uint8_t* derniereLigne = image + TailleEnteteBmp + static_cast<std::size_t>(taille.hauteur - 1) * pas;
    uint8_t* destinations[4] = {derniereLigne, nullptr, nullptr, nullptr};
    const int pasDestinations[4] = {-pas, 0, 0, 0};
    sws_scale(conversion, trame->data, trame->linesize, 0, trame->height, destinations, pasDestinations);
    EcritEnteteBmp(image, taille.hauteur, taille.largeur);
}

ResultatDecodage DecodeurVideo::Decode(const uint8_t* donnees, int32_t longueur, uint8_t* image, bool convertir,
                                       bool entiere)
{
    ResultatDecodage r;
    if (!Ouvert() || !donnees || longueur <= 0 || (convertir && !image))
        return r;
    const auto n = static_cast<std::size_t>(std::min(longueur, OctetsEntreeMax));
    const auto decoupe = DecoupeImage(etat_->classeur, donnees, n, entiere);
    if (!decoupe)
        return r;
    r.utilises = static_cast<int32_t>(decoupe->fin);
    r.cle = decoupe->cle;
    if (!etat_->cleVue && !decoupe->cle) {
        r.code = 0; // joined between two key pictures: held back until the next one
        return r;
    }
    etat_->cleVue = true;
    const int erreur = etat_->Envoie(donnees + decoupe->debut, decoupe->fin - decoupe->debut);
    if (erreur == AVERROR(EAGAIN)) {
        r.code = 0; // held back by the decoder (a stream whose pictures it reorders): no picture yet
        return r;
    }
    if (erreur < 0) {
        r.code = EstIndecodable(erreur) ? -2 : -1;
        return r;
    }
    const AVFrame* trame = etat_->trame;
    if (trame->width <= 0 || trame->height <= 0)
        return r;
    const Dimensions taille = DimensionsAjustees(trame->width, trame->height);
    if (convertir) {
        etat_->Ecrit(image, taille);
        if (!etat_->conversion)
            return r;
    }
    r.code = 0;
    r.largeur = taille.largeur;
    r.hauteur = taille.hauteur;
    r.taille = TailleImageBmp(taille.largeur, taille.hauteur);
    return r;
}

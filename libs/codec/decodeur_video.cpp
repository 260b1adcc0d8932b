#include "libs/codec/decodeur_video.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include "libs/codec/cherche_paquets.h"
#include "libs/codec/echelle_yuv.h"
#include "libs/codec/taille_image.h"

struct DecodeurVideo::Etat {
    Classeur classeur = nullptr;
    AVCodecContext* contexte = nullptr;
    AVPacket* paquet = nullptr;
    AVFrame* trame = nullptr;
    AVFrame* derniere = nullptr; // the last whole picture decoded, kept for its conversion
    AVFrame* vue = nullptr;      // the part of it being converted
    SwsContext* conversion = nullptr;
    SwsContext* conversionPixels = nullptr;
    std::vector<uint8_t> tampon; // the picture with libavcodec's padding behind it
    std::vector<uint8_t> plansEchelle; // a 4:2:0 picture scaled to a pane, before its colours
    bool cleVue = false;
    bool enMorceaux = false; // DecodeEntiere takes the stream in pieces (H.264)
    // A stream whose pictures the decoder reorders: the last key picture sent, sent again unseen
    // after a drain when the next picture is not a key picture, so that its references are there.
    std::vector<uint8_t> cleGardee;
    bool apresCle = false;   // nothing but that key picture was sent since it
    bool renouvelle = false;
    bool vidange = false; // the end of the stream was sent: held pictures are being taken out

    ~Etat()
    {
        sws_freeContext(conversion);
        sws_freeContext(conversionPixels);
        av_frame_free(&vue);
        av_frame_free(&derniere);
        av_frame_free(&trame);
        av_packet_free(&paquet);
        avcodec_free_context(&contexte);
    }

    int Envoie(const uint8_t* image, std::size_t longueur, bool masquee = false);
    int Recoit();
    ResultatDecodage Sortie(uint8_t* image, bool convertir);
    void Recommence();
    bool Convertit(const AVFrame* image, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas);
    void Ecrit(uint8_t* image, Dimensions taille);
};

namespace {

// The time stamp of a picture sent again unseen: its frame is dropped when it comes out.
constexpr int64_t PtsMasque = 1;

bool EstIndecodable(int erreur)
{
    return erreur == AVERROR_PATCHWELCOME || erreur == AVERROR(ENOSYS) || erreur == AVERROR_DECODER_NOT_FOUND;
}

// The libavcodec decoder of a codec and the classifier that cuts its stream (none for JPEG,
// decoded whole pictures only).
struct DecodeurCodec {
    AVCodecID identifiant;
    Classeur classeur;
};
DecodeurCodec DecodeurDuCodec(CodecVideo codec)
{
    switch (codec) {
    case CodecVideo::H264:
        return {AV_CODEC_ID_H264, ClasseH264};
    case CodecVideo::Mjpeg:
        return {AV_CODEC_ID_MJPEG, nullptr};
    case CodecVideo::Mpeg4:
        break;
    }
    return {AV_CODEC_ID_MPEG4, ClasseMpeg4};
}

// JPEG's full-range formats as the same layout with the range said apart (swscale's wish).
AVPixelFormat FormatPlein(AVPixelFormat format, bool& plein)
{
    plein = true;
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    default:
        plein = false;
        return format;
    }
}

// The cached conversion of a picture of that size and format to 32-bit pixels of that size.
SwsContext* ConversionPixels(SwsContext* conversion, const AVFrame* vue, int32_t largeur, int32_t hauteur)
{
    bool plein = false;
    const AVPixelFormat format = FormatPlein(static_cast<AVPixelFormat>(vue->format), plein);
    conversion = sws_getCachedContext(conversion, vue->width, vue->height, format, largeur, hauteur, AV_PIX_FMT_BGRA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (conversion && plein) {
        const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
        sws_setColorspaceDetails(conversion, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
    }
    return conversion;
}

// 4:2:0 pictures scaled to a pane go through libyuv, the panes' fast path; the other layouts
// (JPEG's 4:2:2) and pictures kept at their size through swscale's bilinear. `conversion` and
// `travail` are kept by the caller between calls.
bool ConvertitTrame(const AVFrame* image, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas,
                    SwsContext*& conversion, std::vector<uint8_t>& travail)
{
    bool plein = false;
    const bool echelle = image->width != largeur || image->height != hauteur;
    if (echelle && FormatPlein(static_cast<AVPixelFormat>(image->format), plein) == AV_PIX_FMT_YUV420P) {
        PlansYuv420 plans;
        for (int i = 0; i < 3; ++i) {
            plans.plans[i] = image->data[i];
            plans.pas[i] = image->linesize[i];
        }
        plans.largeur = image->width;
        plans.hauteur = image->height;
        plans.plein = plein;
        return ConvertitYuv420(plans, largeur, hauteur, pixels, pas, travail);
    }
    conversion = ConversionPixels(conversion, image, largeur, hauteur);
    return conversion &&
           sws_scale(conversion, image->data, image->linesize, 0, image->height, &pixels, &pas) == hauteur;
}

// The first coded unit of the data: none (headers alone), a key picture's first slice, or any
// other slice.
enum class UniteCodee { Aucune, Cle, Autre };
UniteCodee PremiereUniteCodee(Classeur classeur, const uint8_t* donnees, std::size_t longueur)
{
    const auto n = static_cast<int64_t>(longueur);
    for (int64_t i = ProchainCodeDebut(donnees, n, 0, n - 3); i >= 0; i = ProchainCodeDebut(donnees, n, i + 3, n - 3)) {
        const Classement c = classeur(donnees, longueur, static_cast<std::size_t>(i));
        if (c.unite == Unite::Image || c.unite == Unite::SuiteImage)
            return c.unite == Unite::Image && c.cle ? UniteCodee::Cle : UniteCodee::Autre;
    }
    return UniteCodee::Aucune;
}

} // namespace

DecodeurVideo::DecodeurVideo(CodecVideo codec, bool enMorceaux) : etat_(std::make_unique<Etat>())
{
    const DecodeurCodec choix = DecodeurDuCodec(codec);
    etat_->classeur = choix.classeur;
    etat_->enMorceaux = enMorceaux && codec == CodecVideo::H264;
    const AVCodec* decodeur = avcodec_find_decoder(choix.identifiant);
    if (!decodeur)
        return;
    AVCodecContext* contexte = avcodec_alloc_context3(decodeur);
    if (!contexte)
        return;
    contexte->thread_count = 1;
    contexte->flags |= AV_CODEC_FLAG_LOW_DELAY;
    // In pieces, libavcodec gathers a picture's units over the calls and gives the picture out
    // once its last macroblock is decoded: never a partial picture, and headers alone are taken
    // without a picture.
    if (etat_->enMorceaux)
        contexte->flags2 |= AV_CODEC_FLAG2_CHUNKS;
    if (avcodec_open2(contexte, decodeur, nullptr) < 0) {
        avcodec_free_context(&contexte);
        return;
    }
    etat_->contexte = contexte;
    etat_->paquet = av_packet_alloc();
    etat_->trame = av_frame_alloc();
    etat_->derniere = av_frame_alloc();
    etat_->vue = av_frame_alloc();
}

DecodeurVideo::~DecodeurVideo() = default;

bool DecodeurVideo::Ouvert() const
{
    return etat_->contexte && etat_->paquet && etat_->trame && etat_->derniere && etat_->vue;
}

// Sends one picture and takes its frame: 0, or libavcodec's error. A masked picture is only sent.
int DecodeurVideo::Etat::Envoie(const uint8_t* image, std::size_t longueur, bool masquee)
{
    tampon.resize(longueur + AV_INPUT_BUFFER_PADDING_SIZE);
    std::memcpy(tampon.data(), image, longueur);
    std::memset(tampon.data() + longueur, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    paquet->data = tampon.data();
    paquet->size = static_cast<int>(longueur);
    paquet->pts = masquee ? PtsMasque : AV_NOPTS_VALUE;
    const int envoi = avcodec_send_packet(contexte, paquet);
    av_packet_unref(paquet);
    if (envoi < 0 && envoi != AVERROR(EAGAIN))
        return envoi;
    return masquee ? 0 : Recoit();
}

// The next frame out of the decoder, those of masked pictures dropped.
int DecodeurVideo::Etat::Recoit()
{
    int erreur = 0;
    while ((erreur = avcodec_receive_frame(contexte, trame)) == 0 && trame->pts == PtsMasque)
        av_frame_unref(trame);
    return erreur;
}

bool DecodeurVideo::Etat::Convertit(const AVFrame* image, int32_t largeur, int32_t hauteur, uint8_t* pixels,
                                    int32_t pas)
{
    return ConvertitTrame(image, largeur, hauteur, pixels, pas, conversionPixels, plansEchelle);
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
    if (!Ouvert() || !etat_->classeur || !donnees || longueur <= 0 || (convertir && !image))
        return r;
    const auto n = static_cast<std::size_t>(std::min(longueur, OctetsEntreeMax));
    const auto decoupe = DecoupeImage(etat_->classeur, donnees, n, entiere);
    if (!decoupe)
        return r;
    r.utilises = static_cast<int32_t>(decoupe->fin);
    r.cle = decoupe->cle;
    if (etat_->vidange)
        etat_->Recommence();
    if (!etat_->cleVue && !decoupe->cle) {
        r.code = 0; // joined between two key pictures: held back until the next one
        return r;
    }
    etat_->cleVue = true;
    const uint8_t* debut = donnees + decoupe->debut;
    const std::size_t longueurImage = decoupe->fin - decoupe->debut;
    if (!decoupe->cle && etat_->renouvelle)
        etat_->Envoie(etat_->cleGardee.data(), etat_->cleGardee.size(), true);
    etat_->renouvelle = false;
    etat_->apresCle = decoupe->cle;
    const int erreur = etat_->Envoie(debut, longueurImage);
    // Only a stream the decoder reorders is ever drained: the others need no copy.
    if (decoupe->cle && etat_->contexte->has_b_frames > 0)
        etat_->cleGardee.assign(debut, debut + longueurImage);
    if (erreur == AVERROR(EAGAIN)) {
        r.code = 0; // held back by the decoder (a stream whose pictures it reorders): no picture yet
        return r;
    }
    if (erreur < 0) {
        r.code = EstIndecodable(erreur) ? -2 : -1;
        return r;
    }
    const ResultatDecodage sortie = etat_->Sortie(image, convertir);
    r.code = sortie.code;
    r.largeur = sortie.largeur;
    r.hauteur = sortie.hauteur;
    r.taille = sortie.taille;
    return r;
}

// The frame just taken, written as a BMP picture when convertir.
ResultatDecodage DecodeurVideo::Etat::Sortie(uint8_t* image, bool convertir)
{
    ResultatDecodage r;
    if (trame->width <= 0 || trame->height <= 0)
        return r;
    const Dimensions taille = DimensionsAjustees(trame->width, trame->height);
    if (convertir) {
        Ecrit(image, taille);
        if (!conversion)
            return r;
    }
    r.code = 0;
    r.largeur = taille.largeur;
    r.hauteur = taille.hauteur;
    r.taille = TailleImageBmp(taille.largeur, taille.hauteur);
    return r;
}

ResultatDecodage DecodeurVideo::Vide(uint8_t* image, bool convertir)
{
    ResultatDecodage r;
    r.code = 0;
    if (!Ouvert() || !etat_->classeur || !etat_->cleVue || etat_->contexte->has_b_frames <= 0 ||
        (convertir && !image))
        return r;
    Etat& e = *etat_;
    if (!e.vidange) {
        e.vidange = true;
        avcodec_send_packet(e.contexte, nullptr);
    }
    if (e.Recoit() == 0)
        return e.Sortie(image, convertir);
    e.Recommence();
    return r;
}

// After a drain: the decoder takes pictures again. Right after a key picture, that key picture is
// sent again first; otherwise the references are gone and the pictures wait for the next one.
void DecodeurVideo::Etat::Recommence()
{
    avcodec_flush_buffers(contexte);
    vidange = false;
    renouvelle = apresCle;
    cleVue = apresCle;
}

bool DecodeurVideo::DecodeEntiere(const uint8_t* donnees, int32_t longueur)
{
    if (!Ouvert() || !donnees || longueur <= 0)
        return false;
    const auto n = static_cast<std::size_t>(std::min(longueur, OctetsEntreeMax));
    if (etat_->enMorceaux && !etat_->cleVue) {
        // Until the first key picture only headers go in: a picture before it refers to pictures
        // the decoder never had.
        const UniteCodee premiere = PremiereUniteCodee(etat_->classeur, donnees, n);
        if (premiere == UniteCodee::Autre)
            return false;
        etat_->cleVue = premiere == UniteCodee::Cle;
    }
    if (etat_->Envoie(donnees, n) < 0 || etat_->trame->width <= 0 || etat_->trame->height <= 0)
        return false;
    av_frame_unref(etat_->derniere);
    av_frame_move_ref(etat_->derniere, etat_->trame);
    return true;
}

Dimensions DecodeurVideo::TailleDerniere() const
{
    if (!Ouvert())
        return {};
    return {etat_->derniere->width, etat_->derniere->height};
}

bool DecodeurVideo::ConvertitDerniere(RectangleImage source, int32_t largeur, int32_t hauteur, uint8_t* pixels,
                                      int32_t pas)
{
    const Dimensions taille = TailleDerniere();
    if (taille.largeur <= 0 || !pixels || largeur <= 0 || hauteur <= 0 || source.gauche < 0 || source.haut < 0 ||
        source.largeur <= 0 || source.hauteur <= 0 || source.gauche + source.largeur > taille.largeur ||
        source.haut + source.hauteur > taille.hauteur)
        return false;
    AVFrame* vue = etat_->vue;
    av_frame_unref(vue);
    if (av_frame_ref(vue, etat_->derniere) < 0)
        return false;
    vue->crop_left = static_cast<std::size_t>(source.gauche);
    vue->crop_top = static_cast<std::size_t>(source.haut);
    vue->crop_right = static_cast<std::size_t>(taille.largeur - source.gauche - source.largeur);
    vue->crop_bottom = static_cast<std::size_t>(taille.hauteur - source.haut - source.hauteur);
    const bool recadree = av_frame_apply_cropping(vue, AV_FRAME_CROP_UNALIGNED) >= 0;
    const bool faite = recadree && etat_->Convertit(vue, largeur, hauteur, pixels, pas);
    av_frame_unref(vue);
    return faite;
}

std::shared_ptr<const ImageGardee> DecodeurVideo::GardeImage() const
{
    if (!Ouvert() || etat_->trame->width <= 0 || etat_->trame->height <= 0)
        return nullptr;
    AVFrame* copie = av_frame_clone(etat_->trame);
    return copie ? std::shared_ptr<const ImageGardee>(new ImageGardee(copie)) : nullptr;
}

ImageGardee::~ImageGardee()
{
    av_frame_free(&trame_);
}

bool ImageGardee::Convertit(int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas) const
{
    if (!pixels || largeur <= 0 || hauteur <= 0 || pas < largeur * 4)
        return false;
    SwsContext* conversion = nullptr;
    std::vector<uint8_t> travail;
    const bool faite = ConvertitTrame(trame_, largeur, hauteur, pixels, pas, conversion, travail);
    sws_freeContext(conversion);
    return faite;
}

bool DecodeurVideo::ConvertitImage(int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas)
{
    if (!Ouvert() || !pixels || largeur <= 0 || hauteur <= 0 || pas < largeur * 4 || etat_->trame->width <= 0 ||
        etat_->trame->height <= 0)
        return false;
    return etat_->Convertit(etat_->trame, largeur, hauteur, pixels, pas);
}

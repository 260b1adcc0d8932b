/*
 * Encodes BGR pictures to MPEG-4 with libavcodec, in a fixed array of slots that each hold a mutex
 * and at most one encoder. Init builds an encoder and puts it in its slot, the encode call
 * converts one picture to YUV 4:2:0 and fetches its packet, and close empties the slot. The slot's
 * mutex is held during each of these, so calls on one instance wait for each other while other
 * instances carry on.
 */
#include "libs/codec/zel_mp4_enc.h"

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int32_t NbInstancesEncodeur = 4;
constexpr int ImagesSecondeNominales = 25; // the encoder's clock only; the film sets its own rate

struct Encodeur {
    AVCodecContext* contexte = nullptr;
    AVFrame* trame = nullptr;
    AVPacket* paquet = nullptr;
    SwsContext* conversion = nullptr;
    int64_t numero = 0;

    // Also runs on an encoder that Ouvre left half built: these libav functions accept members
    // that are still null.
    ~Encodeur()
    {
        sws_freeContext(conversion);
        av_packet_free(&paquet);
        av_frame_free(&trame);
        avcodec_free_context(&contexte);
    }

    // Must succeed before Encode is called, which uses every member unchecked. On failure the
    // object is only fit to be destroyed.
    bool Ouvre(int largeur, int hauteur, int debit, int distanceCles)
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (codec == nullptr || largeur <= 0 || hauteur <= 0)
            return false;
        contexte = avcodec_alloc_context3(codec);
        trame = av_frame_alloc();
        paquet = av_packet_alloc();
        if (contexte == nullptr || trame == nullptr || paquet == nullptr)
            return false;
        contexte->width = largeur;
        contexte->height = hauteur;
        contexte->pix_fmt = AV_PIX_FMT_YUV420P;
        // Picture number n is stamped n / 25 s, so number 50 falls at 2 s on this clock.
        contexte->time_base = {1, ImagesSecondeNominales};
        contexte->framerate = {ImagesSecondeNominales, 1};
        contexte->bit_rate = debit > 0 ? debit : 0;
        contexte->gop_size = distanceCles > 0 ? distanceCles : 20;
        // B-pictures would make the encoder wait for later pictures, and Encode expects a packet
        // right after each picture it sends.
        contexte->max_b_frames = 0;
        contexte->thread_count = 1;
        if (avcodec_open2(contexte, codec, nullptr) < 0)
            return false;
        // av_frame_get_buffer allocates from the format and size, so these must be set first.
        trame->format = AV_PIX_FMT_YUV420P;
        trame->width = largeur;
        trame->height = hauteur;
        if (av_frame_get_buffer(trame, 0) < 0)
            return false;
        // Both sizes are the same: only the pixel format changes, nothing is scaled.
        conversion = sws_getContext(largeur, hauteur, AV_PIX_FMT_BGR24, largeur, hauteur, AV_PIX_FMT_YUV420P,
                                    SWS_BILINEAR, nullptr, nullptr, nullptr);
        return conversion != nullptr;
    }

    int32_t Encode(const uint8_t* pixels, int32_t longueur, uint8_t* sortie, int32_t capacite, bool* cle)
    {
        const int largeur = contexte->width, hauteur = contexte->height;
        // The encoder may still hold a reference to the previous picture's buffer;
        // av_frame_make_writable then gives the frame a fresh one, so that the conversion does not
        // overwrite it.
        if (pixels == nullptr || sortie == nullptr || longueur < largeur * hauteur * 3 || av_frame_make_writable(trame) < 0)
            return 0;
        // Bottom-up rows: start at the last row and step backwards.
        const int pas = largeur * 3;
        // For 4 x 2 pixels the step is 12 bytes: reading starts at offset 12, the top row, and
        // goes on with -12 to offset 0.
        const uint8_t* source[1] = {pixels + static_cast<std::ptrdiff_t>(hauteur - 1) * pas};
        const int pasSource[1] = {-pas};
        sws_scale(conversion, source, pasSource, 0, hauteur, trame->data, trame->linesize);
        trame->pts = numero++;
        if (avcodec_send_frame(contexte, trame) < 0 || avcodec_receive_packet(contexte, paquet) < 0)
            return 0;
        int32_t taille = 0;
        // A packet that does not fit is dropped whole and gives 0, with cle left as it was. The
        // packet is released in both cases, ready for the next call.
        if (paquet->size <= capacite) {
            std::memcpy(sortie, paquet->data, static_cast<std::size_t>(paquet->size));
            taille = paquet->size;
            if (cle != nullptr)
                *cle = (paquet->flags & AV_PKT_FLAG_KEY) != 0;
        }
        av_packet_unref(paquet);
        return taille;
    }
};

struct Emplacement {
    std::mutex verrou;
    std::unique_ptr<Encodeur> encodeur;
};
std::array<Emplacement, NbInstancesEncodeur> emplacements;

Emplacement* Trouve(int32_t instance)
{
    // The range test comes before the cast, so a negative instance gives null rather than a huge
    // index.
    return instance >= 0 && instance < NbInstancesEncodeur ? &emplacements[static_cast<std::size_t>(instance)] : nullptr;
}

} // namespace

int32_t ZELMP4_ENC_InitEncoderMPEG4(int32_t instance, int32_t largeur, int32_t hauteur, int32_t debit,
                                    int32_t nombreCadence, int32_t)
{
    Emplacement* e = Trouve(instance);
    if (e == nullptr)
        return -1;
    std::lock_guard verrou(e->verrou);
    // The new encoder is opened outside the slot and moved in only once it works; the move
    // destroys the previous one. A failed opening empties the slot too, so the instance never goes
    // on with its old settings.
    auto encodeur = std::make_unique<Encodeur>();
    if (!encodeur->Ouvre(largeur, hauteur, debit, nombreCadence)) {
        e->encodeur.reset();
        return -1;
    }
    e->encodeur = std::move(encodeur);
    return 0;
}

int32_t ZELMP4_ENC_EncodeImageMP4(int32_t instance, const uint8_t* pixels, int32_t longueur, uint8_t* sortie,
                                  int32_t capacite, int32_t, bool* cle)
{
    Emplacement* e = Trouve(instance);
    if (e == nullptr)
        return 0;
    std::lock_guard verrou(e->verrou);
    return e->encodeur ? e->encodeur->Encode(pixels, longueur, sortie, capacite, cle) : 0;
}

int32_t ZELMP4_ENC_Mp4Close(int32_t instance)
{
    Emplacement* e = Trouve(instance);
    if (e == nullptr)
        return -1;
    std::lock_guard verrou(e->verrou);
    // Closing twice is harmless: the second call finds the slot empty and returns -1.
    if (!e->encodeur)
        return -1;
    e->encodeur.reset();
    return 0;
}

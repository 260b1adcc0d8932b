/*
 * Wraps libavformat's AVI muxer in an open, write, close sequence. Opening builds the streams and
 * writes the header; until that succeeds the entete flag stays false and both write methods
 * refuse. Pictures and sound go through one reused packet, stamped from running counts of pictures
 * and sound bytes, so their timing follows from what was written before and not from a clock.
 * Closing writes the trailer, and the destructor of the state does so for a film left open. The
 * free functions at the end scan start codes to tell key pictures from others.
 */
#include "viewer/export/ecrivain_avi.h"

extern "C" {
#include <libavformat/avformat.h>
}

struct EcrivainAvi::Etat {
    AVFormatContext* film = nullptr;
    AVStream* video = nullptr;
    AVStream* son = nullptr;
    AVRational baseVideo{1, 1};
    AVPacket* paquet = nullptr;
    int64_t images = 0;
    int64_t echantillons = 0;
    bool entete = false;

    // One packet of `longueur` bytes on `flux`, starting at `debut` and lasting `duree`, both
    // counted in `base`.
    bool Ecrit(AVStream* flux, const uint8_t* donnees, int32_t longueur, AVRational base, int64_t debut,
               int64_t duree, bool cle)
    {
        // av_write_frame leaves the packet with its caller, so the previous payload is released
        // here before the packet is filled again.
        av_packet_unref(paquet);
        if (av_new_packet(paquet, longueur) < 0)
            return false;
        std::copy(donnees, donnees + longueur, paquet->data);
        paquet->stream_index = flux->index;
        // Decoding and display times are the same, so pictures must be handed over in display
        // order.
        paquet->pts = paquet->dts = av_rescale_q(debut, base, flux->time_base);
        paquet->duration = av_rescale_q(duree, base, flux->time_base);
        paquet->flags = cle ? AV_PKT_FLAG_KEY : 0;
        return av_write_frame(film, paquet) >= 0;
    }

    ~Etat()
    {
        if (film != nullptr) {
            // A trailer needs a header before it: after a failed opening the context is only
            // closed and freed.
            if (entete)
                av_write_trailer(film);
            avio_closep(&film->pb);
            avformat_free_context(film);
        }
        av_packet_free(&paquet);
    }
};

EcrivainAvi::EcrivainAvi() = default;
EcrivainAvi::~EcrivainAvi() = default;

bool EcrivainAvi::Ouvre(const std::string& chemin, const FormatAvi& format)
{
    // Replacing the state also finishes a film left open by an earlier call, through its
    // destructor.
    etat_ = std::make_unique<Etat>();
    Etat& e = *etat_;
    if (format.Largeur <= 0 || format.Hauteur <= 0 || format.Cadence <= 0)
        return false;
    if (avformat_alloc_output_context2(&e.film, nullptr, "avi", nullptr) < 0 || e.film == nullptr)
        return false;
    e.paquet = av_packet_alloc();
    e.video = avformat_new_stream(e.film, nullptr);
    if (e.paquet == nullptr || e.video == nullptr)
        return false;
    AVCodecParameters* v = e.video->codecpar;
    v->codec_type = AVMEDIA_TYPE_VIDEO;
    v->codec_id = format.H264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_MPEG4;
    v->codec_tag = format.H264 ? MKTAG('H', '2', '6', '4') : MKTAG('D', 'X', '5', '0');
    v->width = format.Largeur;
    v->height = format.Hauteur;
    v->bits_per_coded_sample = 24;
    // Seconds per picture: 25 pictures a second is a Cadence of 25000, so the base is 1000/25000
    // and picture 50 starts at 2 s.
    e.baseVideo = {1000, format.Cadence};
    e.video->time_base = e.baseVideo;
    e.video->avg_frame_rate = {format.Cadence, 1000};
    if (format.Son) {
        e.son = avformat_new_stream(e.film, nullptr);
        if (e.son == nullptr)
            return false;
        AVCodecParameters* s = e.son->codecpar;
        s->codec_type = AVMEDIA_TYPE_AUDIO;
        s->codec_id = AV_CODEC_ID_PCM_MULAW;
        s->codec_tag = 7;
        s->sample_rate = 8000;
        av_channel_layout_default(&s->ch_layout, 1);
        s->bits_per_coded_sample = 8;
        s->block_align = 1;
        s->bit_rate = 64000;
        // One byte is one sample, so EcritSon can use a byte count as a time: 400 bytes last
        // 400/8000 s, or 50 ms.
        e.son->time_base = {1, 8000};
    }
    if (avio_open(&e.film->pb, chemin.c_str(), AVIO_FLAG_WRITE) < 0)
        return false;
    if (avformat_write_header(e.film, nullptr) < 0)
        return false;
    e.entete = true;
    return true;
}

bool EcrivainAvi::EcritImage(const uint8_t* donnees, int32_t longueur, bool cle)
{
    if (!etat_ || !etat_->entete || longueur <= 0)
        return false;
    Etat& e = *etat_;
    // The muxer may have reduced our time base (1,000 over the rate): pictures are counted in ours.
    if (!e.Ecrit(e.video, donnees, longueur, e.baseVideo, e.images, 1, cle))
        return false;
    ++e.images;
    return true;
}

bool EcrivainAvi::EcritSon(const uint8_t* donnees, int32_t longueur)
{
    if (!etat_ || !etat_->entete || etat_->son == nullptr || longueur <= 0)
        return false;
    Etat& e = *etat_;
    if (!e.Ecrit(e.son, donnees, longueur, {1, 8000}, e.echantillons, longueur, true))
        return false;
    e.echantillons += longueur;
    return true;
}

bool EcrivainAvi::Ferme()
{
    if (!etat_ || !etat_->entete)
        return false;
    Etat& e = *etat_;
    // Cleared first, so that the destructor run by reset() does not write a second trailer.
    e.entete = false;
    const bool fin = av_write_trailer(e.film) >= 0;
    const bool ferme = avio_closep(&e.film->pb) >= 0;
    etat_.reset();
    return fin && ferme;
}

int64_t EcrivainAvi::ImagesEcrites() const
{
    return etat_ ? etat_->images : 0;
}

namespace {

// The type byte of each unit behind a start code 00 00 01, until f says stop.
template <typename F>
bool ChaqueUnite(const uint8_t* d, std::size_t n, F f)
{
    // The bound keeps the type byte inside the buffer; a start code cut off at the end is ignored.
    // A four-byte start code is found by its last three bytes.
    for (std::size_t i = 0; i + 3 < n; ++i)
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            if (f(i + 3))
                return true;
            i += 2;
        }
    return false;
}

} // namespace

bool ImageCleMpeg4(const uint8_t* d, std::size_t n)
{
    bool vop = false, intra = false;
    ChaqueUnite(d, n, [&](std::size_t p) {
        if (d[p] != 0xB6)
            return false;
        vop = true;
        // The top two bits after B6 are the coding type, 0 for intra: 0x10 gives 0, 0x50 gives 1.
        // The first VOP decides, and one without a following byte is not a key.
        intra = p + 1 < n && (d[p + 1] >> 6) == 0;
        return true;
    });
    return vop && intra;
}

bool ImageCleH264(const uint8_t* d, std::size_t n)
{
    // The low five bits are the NAL unit type, 5 for an IDR slice. 0x67 gives 7 and the scan goes
    // on, so parameter sets may precede the slice; 0x65 gives 5 and ends it.
    return ChaqueUnite(d, n, [&](std::size_t p) { return (d[p] & 0x1F) == 5; });
}

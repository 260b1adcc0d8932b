/*
 * Turns an H.264 byte stream into one hash per picture, so that two streams can be compared
 * without keeping their pictures. The parser cuts the stream into packets, and each packet goes to
 * the decoder, which may give back no picture, one or several. At the end the parser is emptied
 * before the decoder, because the parser's last packet must still be decoded.
 */
#include "decodage_h264.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>

namespace zr8::test {

namespace {

struct Decodeur {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* contexte = avcodec_alloc_context3(codec);
    AVCodecParserContext* analyseur = av_parser_init(AV_CODEC_ID_H264);
    AVPacket* paquet = av_packet_alloc();
    AVFrame* image = av_frame_alloc();

    Decodeur() { avcodec_open2(contexte, codec, nullptr); }
    ~Decodeur()
    {
        av_frame_free(&image);
        av_packet_free(&paquet);
        av_parser_close(analyseur);
        avcodec_free_context(&contexte);
    }

    void Envoie(const AVPacket* p, ImagesDecodees& images)
    {
        avcodec_send_packet(contexte, p);
        while (avcodec_receive_frame(contexte, image) == 0) {
            images.largeur = image->width;
            images.hauteur = image->height;
            uint64_t empreinte = 1469598103934665603ull; // FNV-1a over the luma rows
            for (int y = 0; y < image->height; ++y) {
                // Rows start linesize bytes apart, which can be more than the width; hashing only
                // width bytes keeps the row padding out of the result.
                const uint8_t* ligne = image->data[0] + std::ptrdiff_t(y) * image->linesize[0];
                for (int x = 0; x < image->width; ++x)
                    empreinte = (empreinte ^ ligne[x]) * 1099511628211ull;
            }
            images.empreintes.push_back(empreinte);
        }
    }
};

} // namespace

ImagesDecodees DecodeAnnexeB(const std::vector<uint8_t>& flux)
{
    ImagesDecodees images;
    Decodeur d;
    std::vector<uint8_t> octets(flux);
    // libavcodec may read past the end of its input, so zero bytes follow the stream; reste does
    // not count them.
    octets.resize(octets.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    const uint8_t* p = octets.data();
    int reste = static_cast<int>(flux.size());
    while (reste > 0) {
        const int lus = av_parser_parse2(d.analyseur, d.contexte, &d.paquet->data, &d.paquet->size, p, reste,
                                         AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (lus < 0)
            break;
        p += lus;
        reste -= lus;
        if (d.paquet->size > 0)
            d.Envoie(d.paquet, images);
    }
    av_parser_parse2(d.analyseur, d.contexte, &d.paquet->data, &d.paquet->size, nullptr, 0, AV_NOPTS_VALUE,
                     AV_NOPTS_VALUE, 0);
    if (d.paquet->size > 0)
        d.Envoie(d.paquet, images);
    // A null packet makes the decoder give out the pictures it still holds back.
    d.Envoie(nullptr, images);
    return images;
}

} // namespace zr8::test

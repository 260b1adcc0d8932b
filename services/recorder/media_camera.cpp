#include "services/recorder/media_camera.h"

#include <algorithm>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/nom_fichier.h"

namespace {

AVCodecID idCodec(CodecFlux codec)
{
    switch (codec) {
    case CodecFlux::Mpeg4:
        return AV_CODEC_ID_MPEG4;
    case CodecFlux::Mjpeg:
        return AV_CODEC_ID_MJPEG;
    case CodecFlux::H264:
        break;
    }
    return AV_CODEC_ID_H264;
}

// A picture decodable on its own. The parser's picture kind starts as "I" before it has seen
// any picture, so an MPEG-4 key picture must also hold a VOP, and a JPEG picture must begin
// with its start-of-image marker: bytes of another kind never pass for a key picture.
bool estCle(const AVCodecParserContext& p, CodecFlux codec, std::string_view image)
{
    switch (codec) {
    case CodecFlux::Mjpeg:
        return image.starts_with("\xFF\xD8");
    case CodecFlux::Mpeg4:
        return p.pict_type == AV_PICTURE_TYPE_I && image.find(std::string_view("\0\0\1\xB6", 4)) != image.npos;
    case CodecFlux::H264:
        break;
    }
    return p.key_frame == 1;
}

} // namespace

std::string NomCamera(int32_t id, const std::string& libelle)
{
    return id > 0 ? "CAM" + std::to_string(id) : libelle;
}

namespace {

std::optional<std::string> nomFichierCamera(int32_t id, const std::string& libelle, const char* extension)
{
    return zr8::fileNameFromLabel(NomCamera(id, libelle), extension);
}

} // namespace

std::optional<std::string> NomMedia(int32_t id, const std::string& libelle, CodecFlux codec)
{
    const char* extension = codec == CodecFlux::Mpeg4 ? ".m4v" : codec == CodecFlux::Mjpeg ? ".mjpeg" : ".264";
    return nomFichierCamera(id, libelle, extension);
}

std::optional<std::string> NomSon(int32_t id, const std::string& libelle)
{
    return nomFichierCamera(id, libelle, ".ulaw");
}

struct DecoupeurImages::Parseur {
    AVCodecParserContext* parseur = nullptr;
    AVCodecContext* contexte = nullptr;
    explicit Parseur(AVCodecID id) : parseur(av_parser_init(id))
    {
        if (const AVCodec* c = avcodec_find_decoder(id))
            contexte = avcodec_alloc_context3(c);
    }
    ~Parseur()
    {
        av_parser_close(parseur);
        avcodec_free_context(&contexte);
    }
};

DecoupeurImages::DecoupeurImages(CodecFlux codec) : codec_(codec), p_(std::make_unique<Parseur>(idCodec(codec))) {}

DecoupeurImages::~DecoupeurImages() = default;

bool DecoupeurImages::Pret() const { return p_->parseur && p_->contexte; }

// Each packet the parser gives out is made of the input bytes since the previous one; the last
// one comes out when it is called with no data.
bool DecoupeurImages::Ajoute(std::string_view octets, const ImageTrouvee& image)
{
    if (!Pret())
        return false;
    const auto* donnees = reinterpret_cast<const uint8_t*>(octets.data());
    std::size_t lus = 0;
    for (bool fin = false; !fin;) {
        fin = lus == octets.size();
        if (fin && !octets.empty())
            return true; // the end of the stream is a call of its own
        const int restants = int(std::min<std::size_t>(octets.size() - lus, 1 << 20));
        uint8_t* paquet = nullptr;
        int taille = 0;
        const int pris = av_parser_parse2(p_->parseur, p_->contexte, &paquet, &taille, fin ? nullptr : donnees + lus,
                                          restants, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        lus += std::size_t(std::max(pris, 0));
        if (taille > 0) {
            const std::string_view trouvee(reinterpret_cast<const char*>(paquet), std::size_t(taille));
            image(trouvee, estCle(*p_->parseur, codec_, trouvee));
        }
        if (pris <= 0 && !fin && taille == 0)
            return false;
    }
    return true;
}

std::optional<MediaCamera> DecoupeMedia(std::string octets, CodecFlux codec, std::string& erreur)
{
    DecoupeurImages decoupeur(codec);
    if (!decoupeur.Pret()) {
        erreur = "no parser for this codec";
        return std::nullopt;
    }
    MediaCamera media;
    std::size_t debutImage = 0;
    const auto image = [&](std::string_view trouvee, bool cle) {
        const std::size_t t = std::min(trouvee.size(), octets.size() - debutImage);
        media.images.push_back({debutImage, t, cle});
        debutImage += t;
    };
    if (!decoupeur.Ajoute(octets, image) || !decoupeur.Ajoute({}, image)) {
        erreur = "the parser stopped";
        return std::nullopt;
    }
    if (std::none_of(media.images.begin(), media.images.end(), [](const ImageFlux& i) { return i.cle; })) {
        erreur = "no key picture";
        return std::nullopt;
    }
    media.octets = std::move(octets);
    return media;
}

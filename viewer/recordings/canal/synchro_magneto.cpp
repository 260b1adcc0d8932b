#include "viewer/recordings/canal/synchro_magneto.h"

#include "libs/codec/decoupe_image.h"
#include "libs/codec/zel_h264.h"

namespace {

bool CodeDebut(const uint8_t* t, int32_t i) { return t[i] == 0 && t[i + 1] == 0 && t[i + 2] == 1; }

} // namespace

int32_t ChercheCleMpeg4(const uint8_t* t, int32_t debut, int32_t fin, bool sequenceSeule, int32_t* imagesPassees)
{
    for (int32_t i = debut < 0 ? 0 : debut; i < fin - 4; ++i) {
        if (!CodeDebut(t, i))
            continue;
        if (t[i + 3] == 0xB0)
            return i;
        if (t[i + 3] != 0xB6)
            continue;
        if (!sequenceSeule && (t[i + 4] & 0xC0) == 0)
            return i;
        if (imagesPassees)
            ++*imagesPassees;
    }
    return -1;
}

std::optional<CleSuivante> ProchaineCle(const uint8_t* t, int32_t p, int32_t fin, CodecEnregistre codec,
                                        bool sequenceSeule)
{
    CleSuivante cle;
    if (codec == CodecEnregistre::Mpeg4)
        cle.position = ChercheCleMpeg4(t, p, fin, sequenceSeule, &cle.passees);
    else if (codec == CodecEnregistre::H264)
        cle.position = p + ZELH264_ChercheImageRef(t + p, fin - p, &cle.passees, ImageCherchee::Cle);
    if (codec == CodecEnregistre::Mjpeg || cle.position < p)
        return std::nullopt;
    return cle;
}

std::optional<CleSuivante> CleApres(const uint8_t* t, int32_t p, int32_t fin, CodecEnregistre codec,
                                    bool sequenceSeule)
{
    // Searched from inside the picture at p: past its start code (3 or 4 bytes) for H.264; past
    // its plane for MPEG-4, which a sequence header at p comes before.
    constexpr int32_t Dedans = 3;
    int32_t suite = -1;
    if (codec == CodecEnregistre::H264) {
        suite = ZELH264_ChercheImage(t + p + Dedans, fin - p - Dedans);
        suite = suite < 0 ? -1 : p + Dedans + suite;
    } else if (codec == CodecEnregistre::Mpeg4) {
        for (int32_t i = p; suite < 0 && i < fin - 4; ++i)
            if (CodeDebut(t, i) && t[i + 3] == 0xB6)
                suite = i + 4;
    }
    if (suite < 0)
        return std::nullopt;
    auto cle = ProchaineCle(t, suite, fin, codec, sequenceSeule);
    if (cle)
        ++cle->passees;
    return cle;
}

bool PaquetAvecImage(const uint8_t* d, int32_t n, CodecEnregistre codec)
{
    if (codec == CodecEnregistre::Mjpeg)
        return true;
    const Classeur classe = codec == CodecEnregistre::H264 ? ClasseH264 : ClasseMpeg4;
    for (int32_t i = 0; i + 4 < n; ++i)
        if (CodeDebut(d, i) && classe(d, static_cast<std::size_t>(n), static_cast<std::size_t>(i)).unite == Unite::Image)
            return true;
    return false;
}

int32_t ProchainDepart(const uint8_t* t, int32_t p, int32_t fin, CodecEnregistre codec)
{
    switch (codec) {
    case CodecEnregistre::Mpeg4:
        for (int32_t i = p + 1; i + 2 < fin; ++i)
            if (CodeDebut(t, i))
                return i;
        return p + 4;
    case CodecEnregistre::H264:
        for (int32_t i = p + 1; i + 2 < fin; ++i) {
            if (CodeDebut(t, i))
                return i;
            if (i + 3 < fin && t[i] == 0 && CodeDebut(t, i + 1))
                return i;
        }
        return p + 1000;
    case CodecEnregistre::Mjpeg:
        break;
    }
    for (int32_t i = p + 1; i + 1 < fin; ++i)
        if (t[i] == 0xFF && t[i + 1] == 0xD8)
            return i;
    return p + 4;
}

int32_t LimiteReserve(CodecEnregistre codec) { return codec == CodecEnregistre::Mpeg4 ? 100000 : 1000000; }

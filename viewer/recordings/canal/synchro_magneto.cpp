/*
 * Scans a buffer of recorded bytes for start codes and picture markers, to find key pictures,
 * restart points after a failure and packets that hold a picture. Positions are offsets from the
 * start of the caller's buffer, and nothing is kept between calls. CleApres steps past the current
 * picture and leaves the rest of the search to ProchaineCle, which picks the scan by codec.
 */
#include "viewer/recordings/canal/synchro_magneto.h"

#include "libs/codec/cherche_paquets.h"
#include "libs/codec/decoupe_image.h"
#include "libs/codec/zel_h264.h"

namespace {

// The next 00 00 01 at i in [de, a), read inside t's fin bytes, or -1.
int32_t Code(const uint8_t* t, int32_t fin, int32_t de, int32_t a)
{
    return static_cast<int32_t>(ProchainCodeDebut(t, fin, de, a));
}

} // namespace

int32_t ChercheCleMpeg4(const uint8_t* t, int32_t debut, int32_t fin, bool sequenceSeule, int32_t* imagesPassees)
{
    // Stopping at fin - 4 keeps i + 4 at most fin - 1, so the byte after the code can be read.
    for (int32_t i = Code(t, fin, debut, fin - 4); i >= 0; i = Code(t, fin, i + 1, fin - 4)) {
        if (t[i + 3] == 0xB0)
            return i;
        if (t[i + 3] != 0xB6)
            continue;
        // For example, 0x3F has both top bits clear and is returned, while 0x40 is passed over and
        // counted.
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
    // A failed MPEG-4 search gives -1 and a negative H.264 offset gives less than p, so one test
    // covers both.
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
        // The offset is relative to the shifted start: with p = 100, a result of 40 becomes 143.
        // Failure is tested first, since adding to -1 would look like a position.
        suite = suite < 0 ? -1 : p + Dedans + suite;
    } else if (codec == CodecEnregistre::Mpeg4) {
        for (int32_t i = Code(t, fin, p, fin - 4); suite < 0 && i >= 0; i = Code(t, fin, i + 1, fin - 4))
            if (t[i + 3] == 0xB6)
                suite = i + 4;
    }
    if (suite < 0)
        return std::nullopt;
    auto cle = ProchaineCle(t, suite, fin, codec, sequenceSeule);
    // Counts the picture at p, which the search started beyond.
    if (cle)
        ++cle->passees;
    return cle;
}

bool PaquetAvecImage(const uint8_t* d, int32_t n, CodecEnregistre codec)
{
    if (codec == CodecEnregistre::Mjpeg)
        return true;
    const Classeur classe = codec == CodecEnregistre::H264 ? ClasseH264 : ClasseMpeg4;
    for (int32_t i = Code(d, n, 0, n - 4); i >= 0; i = Code(d, n, i + 1, n - 4))
        if (classe(d, static_cast<std::size_t>(n), static_cast<std::size_t>(i)).unite == Unite::Image)
            return true;
    return false;
}

int32_t ProchainDepart(const uint8_t* t, int32_t p, int32_t fin, CodecEnregistre codec)
{
    switch (codec) {
    case CodecEnregistre::Mpeg4: {
        const int32_t i = Code(t, fin, p + 1, fin - 2);
        return i >= 0 ? i : p + 4;
    }
    case CodecEnregistre::H264: {
        // A 4-byte code is taken from its first zero.
        const int32_t i = Code(t, fin, p + 1, fin - 2);
        if (i < 0)
            return p + 1000;
        // With 00 00 00 01 at p + 5 the code is found at p + 6 and p + 5 is returned. The bound on
        // i - 1 keeps the result after p, so a retry moves forward.
        return i - 1 >= p + 1 && t[i - 1] == 0 ? i - 1 : i;
    }
    case CodecEnregistre::Mjpeg:
        break;
    }
    const int64_t i = ProchainMarqueur(t, fin, p + 1, fin - 1, 0xFF, 0xD8);
    return i >= 0 ? static_cast<int32_t>(i) : p + 4;
}

int32_t LimiteReserve(CodecEnregistre codec) { return codec == CodecEnregistre::Mpeg4 ? 100000 : 1000000; }

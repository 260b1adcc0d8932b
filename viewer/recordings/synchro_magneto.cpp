/*
 * Finds where decoding can start again in a buffer of recorded video, as offsets from its start.
 * ProchaineCle picks the search by codec and also counts the pictures passed over; CleH264Suivante
 * runs it from beyond the current picture. ProchainDepart looks only for the next start marker and
 * answers a fixed step when there is none.
 */
#include "viewer/recordings/synchro_magneto.h"

#include "libs/codec/zel_h264.h"

namespace {

bool CodeDebut(const uint8_t* t, int32_t i) { return t[i] == 0 && t[i + 1] == 0 && t[i + 2] == 1; }

} // namespace

int32_t ChercheCleMpeg4(const uint8_t* t, int32_t debut, int32_t fin, bool sequenceSeule, int32_t* imagesPassees)
{
    // The limit keeps t[i + 4], read below for the picture type, inside the buffer.
    for (int32_t i = debut < 0 ? 0 : debut; i < fin - 4; ++i) {
        if (!CodeDebut(t, i))
            continue;
        // 0xB0 opens a visual object sequence, accepted in both modes.
        if (t[i + 3] == 0xB0)
            return i;
        if (t[i + 3] != 0xB6)
            continue;
        // After 0xB6, the top two bits give the picture type, 00 being intra. With sequenceSeule
        // even an intra picture counts as passed over.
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
    // A failed search leaves the position below p: -1 for MPEG-4, p plus a negative answer for
    // H.264.
    if (codec == CodecEnregistre::Mjpeg || cle.position < p)
        return std::nullopt;
    return cle;
}

std::optional<CleSuivante> CleH264Suivante(const uint8_t* t, int32_t p, int32_t fin)
{
    // Searched from past the start code at p (3 or 4 bytes), so that the search starts inside
    // that picture.
    constexpr int32_t Dedans = 3;
    const int32_t suite = ZELH264_ChercheImage(t + p + Dedans, fin - p - Dedans);
    if (suite < 0)
        return std::nullopt;
    auto cle = ProchaineCle(t, p + Dedans + suite, fin, CodecEnregistre::H264, false);
    // The picture at p was stepped over before the count began, so it is added here.
    if (cle)
        ++cle->passees;
    return cle;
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
            // For the four-byte form 0 0 0 1 the answer is the leading zero, so that the start
            // code stays whole.
            if (i + 3 < fin && t[i] == 0 && CodeDebut(t, i + 1))
                return i;
        }
        // This step can land past fin, so the caller has to check it.
        return p + 1000;
    case CodecEnregistre::Mjpeg:
        break;
    }
    // FF D8 is the marker that opens a JPEG picture.
    for (int32_t i = p + 1; i + 1 < fin; ++i)
        if (t[i] == 0xFF && t[i + 1] == 0xD8)
            return i;
    return p + 4;
}

int32_t LimiteReserve(CodecEnregistre codec) { return codec == CodecEnregistre::Mpeg4 ? 100000 : 1000000; }

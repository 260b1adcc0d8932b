#pragma once
// Where a playback channel finds its way in a minute's bytes: the first MPEG-4 key picture, the
// next start to try after a picture that did not decode, and the unfinished picture at the end
// of a minute that is carried into the next one.
#include <cstdint>
#include <optional>

#include "libs/recordings/fichier_minute.h"

// The first MPEG-4 key picture at or after `debut`, below `fin` - 4: a sequence header
// 00 00 01 B0, or, unless only sequence headers count (`sequenceSeule`, an MJPEG camera
// recorded as MPEG-4), an intra plane 00 00 01 B6 whose next byte has its two top bits 0. Every
// other plane passed adds one to `imagesPassees`. -1 when none.
int32_t ChercheCleMpeg4(const uint8_t* tampon, int32_t debut, int32_t fin, bool sequenceSeule,
                        int32_t* imagesPassees);

// The next key picture at or after `p`, below `fin`: where it starts and the pictures before it
// (0: the picture at `p` is a key picture). MPEG-4 as ChercheCleMpeg4, H.264 an IDR picture with
// its headers; nothing for MJPEG, whose pictures all stand alone, and when none follows.
struct CleSuivante {
    int32_t position = 0;
    int32_t passees = 0;
};
std::optional<CleSuivante> ProchaineCle(const uint8_t* tampon, int32_t p, int32_t fin, CodecEnregistre codec,
                                        bool sequenceSeule);

// The key picture after the key picture at `p`, with the pictures passed (that one included);
// nothing for MJPEG and when none follows.
std::optional<CleSuivante> CleApres(const uint8_t* tampon, int32_t p, int32_t fin, CodecEnregistre codec,
                                    bool sequenceSeule);

// True when the `n` bytes handed to the panel hold a coded picture, not only the headers that
// lead one (a packet of parameter sets, a VOL): only a picture counts on the schedule. MJPEG
// packets are pictures.
bool PaquetAvecImage(const uint8_t* donnees, int32_t n, CodecEnregistre codec);

// The next start after `p` to try once a picture failed, searched in [p + 1, fin): MPEG-4 the
// next 00 00 01 (else p + 4), H.264 the next 00 00 00 01 or 00 00 01 (else p + 1000), MJPEG the
// next FF D8 (else p + 4).
int32_t ProchainDepart(const uint8_t* tampon, int32_t p, int32_t fin, CodecEnregistre codec);

// The most bytes left at a failure that are taken as an unfinished last picture: 100,000 for
// MPEG-4, 1,000,000 otherwise.
int32_t LimiteReserve(CodecEnregistre codec);

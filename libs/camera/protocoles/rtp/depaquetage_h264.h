#pragma once
// H.264 RTP payloads of the "H264_DAHUA" kind turned into an Annex B stream: every NAL unit
// behind a start code, the cached parameter sets in front of every IDR picture. NAL units are
// first recognised by the short list of byte values these cameras send (the three readers
// differ only in a few of those values); what that list leaves out is then taken by its type,
// as RFC 6184 gives it, so the streams of standard encoders are kept whole.
#include <cstdint>

#include "libs/camera/protocoles/rtp/blocs_parametres.h"
#include "libs/camera/protocoles/rtp/entete_rtp.h"
#include "libs/camera/protocoles/rtp/sortie_lecture.h"

enum class LecteurRtp {
    Entrelace, // LectureEntrelacee
    Udp,       // BoucleReceptionUdp
    Evenement  // ReceptionRTP
};

// What the depacketiser remembers between packets of one stream.
struct EtatH264 {
    bool uniteFragmentee = false; // a fragmented unit is open: its first fragment was taken
    bool sequenceConnue = false;
    uint16_t sequenceSuivante = 0;
};

// The rule that took a payload.
enum class RegleH264 {
    Aucune,   // dropped
    Sps,      // SPS cached
    Pps,      // PPS cached
    Encapsule, // the tail of a fragment found inside the maker's own framing
    Fragment, // FU-A fragment
    Unite,    // single NAL unit
    Agregat   // STAP-A aggregation with at least one unit emitted
};

// True for the rules that append a picture's bytes (the UDP readers hand off after them).
bool RegleDonneImage(RegleH264 regle);

struct ContexteH264 {
    LecteurRtp lecteur;
    bool rtsp2400;  // "#RTSP_2400": parameter sets of the stream replace the cached ones
    BlocsH264 blocs;
    EtatH264& etat;
};

// Applies the rules to the payload p[0, n) of the packet whose header is `entete`. The output
// of one payload is appended whole or not at all.
RegleH264 DepaquetiseH264(ContexteH264& contexte, const uint8_t* p, int32_t n, const EnteteRtp& entete,
                          SortieLecture& sortie);

#pragma once
// The interleaved reader's work on the bytes held from the RTSP connection, without the
// acquisition object: reply skipping, framing, resynchronisation, the channel filter, the
// per-kind header bytes and the payload hand-on or H.264 depacketisation.
#include <cstdint>
#include <functional>

#include "libs/camera/protocoles/rtp/cadre_entrelace.h"
#include "libs/camera/protocoles/rtp/depaquetage_h264.h"
#include "libs/camera/protocoles/rtp/depaquetage_jpeg.h"
#include "libs/camera/protocoles/rtp/sortie_lecture.h"

// How the camera's kind reads its packets.
struct ReglesEntrelacees {
    // "H264_DAHUA" and the standard kind's H.264: depacketised into Annex B, a reply at the
    // start of the held bytes skipped up to its blank line.
    bool h264Dahua = false;
    // The standard kind's RTP/JPEG: whole pictures, a reply skipped as for H.264.
    bool jpeg = false;
    bool thermovisionTcp = false;  // "RTSP_THERMOVISION" on the RTSP connection
    bool eneoMpeg4 = false;        // "RTSP_ENEO" of the MPEG-4 family
    bool ivs = false;              // "RTSP_IVS"
    bool tousCanaux = false;       // "#CMD_NOIDENT", or "RTSP_NG" of the MJPEG family
    bool rtsp2400 = false;         // "#RTSP_2400"
    bool rtsp2402 = false;         // "#RTSP_2402"
    int32_t supplementEntete = 0;  // bytes of the kind between the RTP header and the payload
    int32_t delaiPerteReinit = 0;  // "#LOST_REINIT:" bytes skipped after a reply
};

// What lives for one session.
struct EtatEntrelace {
    bool referencePrise = false;
    uint8_t reference[2] = {0, 0}; // EnTeteReference: '$' and the channel of the first packet

    CanauxConnus Canaux(const ReglesEntrelacees& regles) const;
    // Takes the packet's channel as the session's reference when none is taken yet.
    void PrendReference(uint8_t canal);
};

struct LecteurEntrelace {
    const ReglesEntrelacees& regles;
    EtatEntrelace& etat;
    EtatH264& h264;
    BlocsH264 blocs;
    SortieLecture& sortie;
    std::function<bool()> interrompu; // the camera is no longer wanted: stop between packets
    DepaqueteurJpeg* jpeg = nullptr;  // the JPEG pictures of the rule "jpeg"
};

struct IssueEntrelacee {
    int32_t reste = 0;   // bytes of an incomplete packet, now at the start of the buffer
    bool finIvs = false; // "RTSP_IVS" met an empty or oversized packet: everything was dropped
};

// Consumes every complete packet of d[0, n) into the reader's output and moves what is left
// (an incomplete packet from its '$') to the start of d.
IssueEntrelacee ConsommeEntrelace(LecteurEntrelace& lecteur, uint8_t* d, int32_t n);

// The packets that follow the PLAY reply in the same read ("frames" variants): every payload
// handed on as it is, through `remet`. Returns false when the reply is not complete yet or
// its first packet is empty (the reply is examined again with the next read); otherwise
// `suite` is the position of what is left (an incomplete packet, or bytes that are not one),
// for the interleaved reader.
bool ConsommeApresPlay(const uint8_t* d, int32_t n, const ReglesEntrelacees& regles, EtatEntrelace& etat,
                       const std::function<bool()>& interrompu,
                       const std::function<void(const uint8_t*, int32_t)>& remet, int32_t& suite);

// Realignment of the first reads after PLAY for models that send their video on one channel
// from the start ("#RTSP_2402": channel 2, once; "#RTSP_2400": channel 0, every read).
// d[0, tenus) was held, d[tenus, tenus + lus) was just read, and the held and new bytes are
// searched together. Returns the count of bytes still to add to `tenus`; when bytes were moved
// or dropped, `tenus` is set to 0 and the count returned covers every byte kept.
int32_t RealigneEntrelace(uint8_t* d, int32_t& tenus, int32_t lus, bool rtsp2402, bool rtsp2400, bool& premiereLecture);

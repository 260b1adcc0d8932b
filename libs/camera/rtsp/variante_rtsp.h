#pragma once
// The RTSP kinds of camera and what each one does: how the session starts, how the RTP
// packets travel, what follows the PLAY reply and which keep-alive it needs. A kind is chosen
// from the stream family and the kinds of the model description; the camera library's
// sessions are of the standard kind.
#include <cstdint>

enum class VarianteRtsp {
    Brickcom,     // "RTSP_BRICKCOM", both paths
    Thermovision, // "RTSP_THERMOVISION"
    NgMjpeg,      // "RTSP_NG" given under "#MJPEG:"
    Planet,       // "RTSP_PLANET"
    Ttlink,       // "RTSP_TTLINK"
    Digitus,      // "RTSP_DIGITUS"
    Vivotek,      // "RTSP_VIVOTEK"
    Eneo,         // "RTSP_ENEO"
    EneoV2,       // "RTSP_ENEO_V2"
    Ivs,          // "RTSP_IVS"
    NgMp4,        // "RTSP_NG" given under "#MP4:"
    Samsung,      // "RTSP_SAMSUNG"
    AutreMpeg4,   // any other kind of the MPEG-4/MJPEG path: the relative "/mpeg4/" URLs
    NgH264,       // "RTSP_NG" given under "#H264:"
    Dahua,        // "H264_DAHUA": the model's own paths
    AutreH264,    // any other H.264 kind ("RTSP_DYNLAN"): the "/video1" URLs
    Standard,     // the camera library's: the URLs of the stream's path and of its SDP
};

// How the RTP packets reach the program.
enum class TransportRtp {
    Entrelace,   // interleaved in the RTSP connection
    UdpBoucle,   // UDP datagrams read by the session's reception loop
    UdpEvenement // UDP datagrams delivered to the data handler, kept alive by RTCP reports
};

// What the session does with the read that holds the PLAY reply.
enum class ApresPlay {
    Flux,   // streaming starts; the read itself is dropped
    Images, // the RTP packets behind the reply are handed off, then streaming starts
    Resync  // the packets from the first '$' of channel 0 behind the reply are kept for the reader
};

// How the first request of a session is built.
enum class Demarrage {
    Options,       // OPTIONS with CSeq 1, session number 0, session line emptied
    DescribeMpeg4, // DESCRIBE with CSeq 5, session line emptied
    DescribeH264,  // DESCRIBE with the CSeq left by the previous session; Digest texts emptied
    Standard       // DESCRIBE with CSeq 1, no session line
};

struct ProfilVariante {
    VarianteRtsp Variante = VarianteRtsp::AutreMpeg4;
    bool CheminH264 = false; // chosen by TypeH264 (otherwise by TypeMp4)
    bool Mjpeg = false;      // FamilleFlux 1: the MJPEG texts where a kind has two
    Demarrage Depart = Demarrage::DescribeMpeg4;
    int32_t EtatApresPremiere = 2; // EtatRtsp once the first request is written
    TransportRtp Transport = TransportRtp::Entrelace;
    ApresPlay ApresLecturePlay = ApresPlay::Images;
    // More than 3 empty stream reads end the session.
    bool LimiteLecturesVides = false;
    // Empty stream reads are counted (the kinds above and "RTSP_DYNLAN").
    bool CompteLecturesVides = false;
};

// Stream families (FamilleFlux).
constexpr int32_t FamilleRtspMpeg4 = 0;
constexpr int32_t FamilleRtspMjpeg = 1;
constexpr int32_t FamilleRtspH264 = 2;

// The fields of the object that decide the kind (FamilleFlux, TypeMp4, TypeMjpeg, TypeH264,
// RtspSurUdp).
struct ChoixModele {
    int32_t Famille = 0;
    int32_t TypeMp4 = 0;
    int32_t TypeMjpeg = 0;
    int32_t TypeH264 = 0;
    bool RtspSurUdp = false;
};

ProfilVariante ProfilRtsp(const ChoixModele& modele);
// The standard kind: interleaved, the packets behind the PLAY reply kept for the reader.
ProfilVariante ProfilStandard();

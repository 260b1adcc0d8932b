#pragma once
// The RTP readers the RTSP session hands its stream to: packets interleaved in the RTSP
// connection, UDP datagrams read by a reception loop or delivered to a data handler, the
// packets that come with the PLAY reply, the H.264 parameter sets of the SDP, and the RTCP
// receiver report.
//
// They are implemented in zozivezo/acquisition/rtp/; the session relies only on what each
// declaration says.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/udp_socket.h"
#include "libs/camera/rtsp/variante_rtsp.h"

class TH_RecupVideo;

// What the readers share with the session for one session.
struct ContexteRtp {
    ProfilVariante Profil;
    // The '$' and channel bytes of the first interleaved packet read after PLAY.
    std::array<uint8_t, 2> EnTeteReference{};
    bool EnTeteReferencePris = false;
    // Set at session start and again on the DESCRIBE reply; the realignment of the first reads
    // after PLAY clears it.
    bool PremiereLectureApresPlay = true;
    // Sends the keep-alive GET_PARAMETER of "H264_DAHUA" on the RTSP connection (the UDP
    // reception loop calls it every more than 10 s when the model asks for it).
    std::function<void()> EnvoieMaintien;
    // Closes the RTSP connection (the UDP reception loop does it when it ends).
    std::function<void()> FermeConnexion;
};

// Consumes every complete interleaved packet held in TamponReception (LongueurReception bytes),
// hands their payloads off and keeps an incomplete rest at the start of the buffer.
void LectureEntrelacee(TH_RecupVideo& objet, ContexteRtp& contexte);

// The first reads after PLAY of the "#RTSP_2400" and "#RTSP_2402" models (while
// PremiereLectureApresPlay is set), right after a read of n bytes into TamponReception behind
// LongueurReception. Returns the count of bytes the session then adds to LongueurReception as
// it is after the call (the realignment may move the held bytes and change LongueurReception).
int RealigneApresPlay(TH_RecupVideo& objet, ContexteRtp& contexte, int n);

// The read holding the PLAY reply (kinds whose packets come with it), octets[0, longueur), which
// is TamponReception: hands the RTP packets behind the reply off and leaves in TamponReception
// (LongueurReception) what the interleaved reader takes next, if anything. False when streaming
// cannot start yet (the reply's first packet announces no payload): the session drops the read
// and stays waiting for the PLAY reply.
bool PaquetsApresPlay(TH_RecupVideo& objet, const uint8_t* octets, int longueur);

// The parameter sets of the DESCRIBE reply, in Base64: each given set replaces the cached one.
void ParametresSdpRecus(TH_RecupVideo& objet, const std::optional<std::string>& sps,
                        const std::optional<std::string>& pps);

// Reads the datagrams of `socket` (bound to the local RTP port) until the thread is told to stop,
// the program stops, nobody wants the camera, or the camera falls silent for more than 10 s
// (fault 20); the RTSP connection is then closed. Every wait is bounded.
void BoucleReceptionUdp(TH_RecupVideo& objet, zr8::UdpSocket& socket, ContexteRtp& contexte);

// Gives a socket of the local RTP port the kernel buffer the UDP readers need: 2 MiB, more than
// a second of an 8 Mbit/s stream, beyond the system's limit where the process may, else as much
// as the system allows. The session does it when it creates the socket, before the camera sends.
void AgranditTamponSocket(const zr8::UdpSocket& socket);

// The data handler of SocketRtp: takes one waiting datagram.
void ReceptionRTP(TH_RecupVideo& objet);

// Sends one RTCP receiver report from the local RTCP port to the camera's RTCP port.
void EnvoiRapportRTCP(TH_RecupVideo& objet);

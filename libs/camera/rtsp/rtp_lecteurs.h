#pragma once
// The RTP readers the RTSP session hands its stream to: packets interleaved in the RTSP
// connection, UDP datagrams read by a reception loop or delivered to a data handler, the
// packets that come with the PLAY reply, the H.264 parameter sets of the SDP, and the RTCP
// receiver report. They read into the host's reception buffer, build a hand-off in its
// reading buffer and hand it off through the host.
#include <cstdint>
#include <optional>
#include <string>

#include "libs/camera/protocoles/rtp/blocs_parametres.h"
#include "libs/camera/protocoles/rtp/sortie_lecture.h"
#include "libs/camera/rtsp/contexte_rtp.h"
#include "libs/camera/rtsp/hote_rtsp.h"
#include "platform/udp_socket.h"

// Consumes every complete interleaved packet held in the reception buffer, hands their
// payloads off and keeps an incomplete rest at the start of the buffer.
void LectureEntrelacee(HoteRtsp& hote, ContexteRtp& contexte);

// The first reads after PLAY of the "#RTSP_2400" and "#RTSP_2402" models (while
// PremiereLectureApresPlay is set), right after a read of n bytes into the reception buffer
// behind its length. Returns the count of bytes the session then adds to the length as it is
// after the call (the realignment may move the held bytes and change the length).
int RealigneApresPlay(HoteRtsp& hote, ContexteRtp& contexte, int n);

// The read holding the PLAY reply (kinds whose packets come with it), octets[0, longueur), which
// is the reception buffer: hands the RTP packets behind the reply off and leaves in the buffer
// what the interleaved reader takes next, if anything. False when streaming cannot start yet
// (the reply's first packet announces no payload): the session drops the read and stays
// waiting for the PLAY reply.
bool PaquetsApresPlay(HoteRtsp& hote, const ContexteRtp& contexte, const uint8_t* octets, int longueur);

// The read holding the PLAY reply of the kinds that keep what follows it: the packets from the
// first '$' of channel 0 right behind the reply's blank line stay in the reception buffer.
void RepriseApresPlay(HoteRtsp& hote, const uint8_t* octets, int longueur);

// The parameter sets of the DESCRIBE reply, in Base64: each given set replaces the cached one.
void ParametresSdpRecus(BlocsH264 blocs, const std::optional<std::string>& sps, const std::optional<std::string>& pps);

// Reads the datagrams of `socket` (bound to the local RTP port) until the thread is told to stop,
// the program stops, nobody wants the camera, or the camera falls silent for more than 10 s
// (fault 20); the RTSP connection is then closed. Every wait is bounded.
void BoucleReceptionUdp(HoteRtsp& hote, zr8::UdpSocket& socket, ContexteRtp& contexte);

// Gives a socket of the local RTP port the kernel buffer the UDP readers need: 2 MiB, more than
// a second of an 8 Mbit/s stream, beyond the system's limit where the process may, else as much
// as the system allows. The session does it when it creates the socket, before the camera sends.
void AgranditTamponSocket(const zr8::UdpSocket& socket);

// The data handler of the host's RTP socket: takes one waiting datagram.
void ReceptionRTP(HoteRtsp& hote, ContexteRtp& contexte);

// Sends one RTCP receiver report from the local RTCP port to the camera's RTCP port.
void EnvoiRapportRTCP(HoteRtsp& hote, const ContexteRtp& contexte);

// The reading buffer as an output holding what it held.
SortieLecture SortieDe(const TamponRtsp& lecture);
// Hands a non-empty output off; the reading buffer is empty afterwards.
void LivreSortie(HoteRtsp& hote, SortieLecture& sortie);

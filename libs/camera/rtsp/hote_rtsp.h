#pragma once
// What an RTSP session needs from the program that runs it: the program's state and reports,
// the camera's buffers and counters where the program sees them, the hand-off of what is read,
// and what the camera keeps from one session to the next.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "libs/camera/protocoles/rtp/blocs_parametres.h"
#include "platform/udp_socket.h"

// A buffer of the camera: its bytes, the size the readers may use and its length.
struct TamponRtsp {
    uint8_t* octets;
    int32_t taille;
    std::atomic<int32_t>& longueur;
};

// A buffer with storage of its own, for a camera without an acquisition object.
struct TamponRtspPropre {
    explicit TamponRtspPropre(int32_t taille) : octets(std::size_t(taille)) {}
    std::vector<uint8_t> octets;
    std::atomic<int32_t> longueur{0};

    TamponRtsp Vue() { return {octets.data(), int32_t(octets.size()), longueur}; }
};

// The counters of the camera; the sequence outlives a session.
struct CompteursRtsp {
    std::atomic<int32_t>& Sequence;            // CSeq of the next request
    std::atomic<int32_t>& NumeroSession;
    std::atomic<int32_t>& PortRtcpCamera;      // from the SETUP reply, 0 when none
    std::atomic<int32_t>& LecturesVides;
    std::atomic<int32_t>& HeureDerniereDonnee; // HeureSecondes of the last data
    std::atomic<int32_t>& HeureConnexion;      // HeureSecondes of the connection
};

// Counters with storage of their own.
struct CompteursRtspPropres {
    std::atomic<int32_t> sequence{0}, numeroSession{0}, portRtcpCamera{0}, lecturesVides{0},
        heureDerniereDonnee{0}, heureConnexion{0};

    CompteursRtsp Vue()
    {
        return {sequence, numeroSession, portRtcpCamera, lecturesVides, heureDerniereDonnee, heureConnexion};
    }
};

// The Digest texts: realm and nonce read from the last challenge, and the fixed uri of
// "RTSP_SAMSUNG". They outlive a session ("RTSP_SAMSUNG" reuses them in the next one).
struct MemoireDigest {
    std::string Realm;
    std::string Nonce;
    std::string Uri;
};

// What a camera keeps from one session to the next besides its counters.
struct MemoireRtsp {
    MemoireDigest Digest;
    std::string CheminEntier; // the track taken whole from an absolute control
};

class HoteRtsp {
public:
    virtual ~HoteRtsp() = default;

    // The program stops: the kinds that send a TEARDOWN send it, and the session ends.
    virtual bool FinProgramme() const = 0;
    // Nobody wants the camera any more: the session ends.
    virtual bool Inutile() const = 0;
    // The thread that runs the session is told to stop.
    virtual bool Termine() const = 0;

    // Records the fault and reports it; `ferme` closes the RTSP connection.
    virtual void Defaut(int32_t code, const std::function<void()>& ferme) = 0;
    // Data came from the camera: HeureDerniereDonnee is now.
    virtual void DonneesRecues() = 0;
    // Bytes of pictures read from the camera, handed off.
    virtual void Livre(const uint8_t* octets, int32_t n) = 0;

    // A turn of the session's loop: the program's notices, then its state report.
    virtual void Notices() {}
    virtual void SignaleEtat(bool /*repeter*/) {}
    // A turn while streaming (the program's PTZ requests).
    virtual void TourFlux() {}
    // The program's incoming picture buffer is emptied.
    virtual void VideEntree() {}
    // The UDP data handler's reception has ended: the camera is in fault.
    virtual void FinReceptionUdp() {}
    // The HTTP keep-alive of "H264_DAHUA".
    virtual void MaintienHttp() {}
    // A line of the program's journal, and one of its camera history.
    virtual void Journal(const std::string& /*ligne*/) {}
    virtual void Historique(const std::string& /*action*/) {}

    virtual CompteursRtsp Compteurs() = 0;
    // The buffer the RTSP connection and the UDP datagrams are read into.
    virtual TamponRtsp Reception() = 0;
    // The buffer a hand-off is built in.
    virtual TamponRtsp Lecture() = 0;
    virtual BlocsH264 Blocs() = 0;
    virtual MemoireRtsp& Memoire() = 0;
    // The "Session: ..." line of the last SETUP reply, and the track of the stream.
    virtual std::string LigneSession() const = 0;
    virtual void ChoisitLigneSession(const std::string& ligne) = 0;
    virtual std::string Suivi() const = 0;
    virtual void ChoisitSuivi(const std::string& suivi) = 0;
    // The program's sockets of the local RTP and RTCP ports; none when the program streams
    // over the RTSP connection only.
    virtual zr8::UdpSocket* SocketRtp() { return nullptr; }
    virtual zr8::UdpSocket* SocketRtcp() { return nullptr; }
};

// Width of the track in a request.
constexpr std::size_t LargeurSuiviRtsp = 100;

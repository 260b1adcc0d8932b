#pragma once
// The RTSP client: one session of a camera, the connection, the exchange of its kind, then the
// stream (interleaved, or UDP with its reception), with keep-alives, faults and, for the kinds
// that send one, a TEARDOWN when the program stops. What it needs from the program that runs
// it goes through the host (hote_rtsp.h).
#include <cstdint>
#include <memory>

#include "libs/camera/rtsp/contexte_rtp.h"
#include "libs/camera/rtsp/echange_rtsp.h"
#include "libs/camera/rtsp/hote_rtsp.h"
#include "libs/camera/rtsp/reception_udp_rtsp.h"
#include "platform/tcp_client.h"

// Time-out of the connection to the camera's RTSP port and of a request's write.
constexpr int64_t DelaiConnexionRtspMs = 5000;

// How a session ended.
enum class FinSession {
    Abandon,   // nobody wants the camera, its thread stops, or the session ended of itself
               // (the UDP reception ended, too many empty reads)
    Arret,     // the program stops
    Fermeture, // the camera closed the connection
    Defaut,    // a fault, reported to the host
    Refus      // a request refused (the standard kind)
};

struct IssueSession {
    FinSession fin = FinSession::Abandon;
    int32_t code = 0; // the fault, or the status of the refused request
};

class ClientRtsp {
public:
    ClientRtsp(HoteRtsp& hote, ValeursSession valeurs, const ProfilVariante& profil);

    // Runs the session until it ends; the connection is then closed. A request that cannot be
    // written throws std::runtime_error, for the program's loop to handle.
    IssueSession Execute();
    // Streaming had started.
    bool EnFlux() const { return echange_->Etat() == EtatRtspFlux; }

private:
    bool ouvre();
    void envoie(const std::string& requete);
    void ferme() { connexion_.close(); }
    void defaut(int32_t code);
    void termine(FinSession fin, int32_t code = 0);
    bool continue_() const;
    // One turn of the exchange loop; false when the session ends.
    bool tour();
    bool attendDonnees();
    bool litReponse();
    bool etapeFlux();
    void maintien();
    void relanceMaintien();
    int32_t capacite();

    HoteRtsp& hote_;
    ContexteRtp contexte_;
    std::unique_ptr<EchangeRtsp> echange_;
    PortsUdpRtsp portsUdp_;
    zr8::TcpClient connexion_;
    bool arret_ = false;
    IssueSession issue_;
};

#include "libs/camera/rtsp/reception_udp_rtsp.h"

#include <poll.h>

#include <cerrno>
#include <string>

#include "libs/camera/heure_camera.h"
#include "libs/camera/rtsp/defauts_rtsp.h"
#include "libs/camera/rtsp/rtp_lecteurs.h"
#include "platform/clock.h"

namespace {

constexpr int64_t PeriodeThermovisionMs = 50;
constexpr int32_t PeriodeRapportS = 3;
constexpr int64_t PauseFinMsReceptionUdpRtsp = 1500;
// Datagrams handed to the data handler in one turn, at most.
constexpr int DatagrammesParTour = 1000;

bool enAttente(const zr8::UdpSocket* socket)
{
    if (socket == nullptr || !socket->valid())
        return false;
    pollfd p{socket->handle(), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

void ferme(zr8::UdpSocket* socket)
{
    if (socket != nullptr)
        socket->close();
}

// The host's RTCP socket on the camera's RTCP port + 1 on our side; nothing reads it.
void ouvreRtcp(HoteRtsp& hote, int32_t port)
{
    zr8::UdpSocket* rtcp = hote.SocketRtcp();
    ferme(rtcp);
    if (rtcp != nullptr && rtcp->open())
        rtcp->bind("0.0.0.0", uint16_t(port + 1));
}

// "RTSP_THERMOVISION": the data handler takes the datagrams, a report goes out every more
// than 3 s, until the program stops, nobody wants the camera or it falls silent.
void receptionThermovision(HoteRtsp& hote, ContexteRtp& contexte)
{
    const CompteursRtsp compteurs = hote.Compteurs();
    EnvoiRapportRTCP(hote, contexte);
    compteurs.HeureDerniereDonnee = HeureSecondes();
    int32_t dernierRapport = HeureSecondes();
    while (!hote.Termine()) {
        zr8::clock().sleepMs(PeriodeThermovisionMs);
        for (int i = 0; i < DatagrammesParTour && enAttente(hote.SocketRtp()); ++i)
            ReceptionRTP(hote, contexte);
        const bool fin = hote.FinProgramme();
        if (HeureSecondes() - dernierRapport > PeriodeRapportS) {
            dernierRapport = HeureSecondes();
            EnvoiRapportRTCP(hote, contexte);
        }
        hote.SignaleEtat(false);
        if (fin || hote.Inutile() || HeureSecondes() - compteurs.HeureDerniereDonnee > SilenceMaxRtspS)
            break;
    }
    hote.FinReceptionUdp();
    contexte.FermeConnexion();
    ferme(hote.SocketRtp());
    zr8::clock().sleepMs(PauseFinMsReceptionUdpRtsp);
}

bool evenement(const ContexteRtp& contexte)
{
    return contexte.Profil.Transport == TransportRtp::UdpEvenement;
}

} // namespace

PortsUdpRtsp::~PortsUdpRtsp()
{
    if (!ouverts_)
        return;
    ferme(hote_.SocketRtp());
    ferme(hote_.SocketRtcp());
}

void PortsUdpRtsp::Ouvre()
{
    const int32_t port = contexte_.Valeurs.PortRtp;
    zr8::UdpSocket* rtp = evenement(contexte_) ? hote_.SocketRtp() : &boucle_;
    ferme(rtp);
    cree_ = rtp != nullptr && rtp->open();
    if (cree_)
        AgranditTamponSocket(*rtp);
    erreur_ = (cree_ && rtp->bind("0.0.0.0", uint16_t(port))) ? 0 : errno;
    ouvreRtcp(hote_, port);
    ouverts_ = true;
}

void PortsUdpRtsp::journalPort() const
{
    const std::string port = std::to_string(contexte_.Valeurs.PortRtp);
    hote_.Historique(erreur_ == 0 ? "Port " + port + " OK" : "Port " + port + ", erreur " + std::to_string(erreur_));
}

// The ports are bound since SETUP: no wait before reading them, the RTCP socket is already open.
void PortsUdpRtsp::Recoit()
{
    ouverts_ = false;
    if (evenement(contexte_)) {
        journalPort();
        receptionThermovision(hote_, contexte_);
        return;
    }
    if (!cree_) {
        hote_.Defaut(DefautSocketUdp, contexte_.FermeConnexion);
        return;
    }
    if (erreur_ != 0) {
        journalPort();
        boucle_.close();
        hote_.Defaut(DefautPortUdp, contexte_.FermeConnexion);
        return;
    }
    BoucleReceptionUdp(hote_, boucle_, contexte_);
    boucle_.close();
}

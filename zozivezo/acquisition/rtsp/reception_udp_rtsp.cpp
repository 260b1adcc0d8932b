/*
 * Binds the local UDP ports of an RTSP session, then runs its reception to the end. Ouvre must
 * come before Recoit: it picks the socket from the profile's transport and stores the outcome
 * without reporting it. Recoit then reports a failure or reads the stream, either through the data
 * handler or through BoucleReceptionUdp. The destructor closes the object's sockets only between
 * these two calls, when a session stops before its reception has begun.
 */
#include "zozivezo/acquisition/rtsp/reception_udp_rtsp.h"

#include <poll.h>

#include <cerrno>
#include <string>

#include "platform/clock.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"
#include "zozivezo/acquisition/rtsp/rtp_lecteurs.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "libs/store/historique.h"

namespace {

constexpr int64_t PeriodeThermovisionMs = 50;
// Compared with a strict test on whole seconds: after a report at 100, nothing leaves at 103 and
// the next one goes at 104.
constexpr int32_t PeriodeRapportS = 3;
constexpr int64_t PauseFinMsReceptionUdpRtsp = 1500;
// Datagrams handed to the data handler in one turn, at most.
constexpr int DatagrammesParTour = 1000;

int32_t portRtp(const TH_RecupVideo& o)
{
    return o.PortRtpBase + o.NumeroCamera;
}

// An error of 0 records success; for instance port 5003 with error 98 gives "Port 5003, erreur
// 98".
void journalPort(const TH_RecupVideo& o, int32_t port, int erreur)
{
    const std::string action = erreur == 0 ? "Port " + std::to_string(port) + " OK"
                                           : "Port " + std::to_string(port) + ", erreur " + std::to_string(erreur);
    EcritHistorique(action, 'E', "", GenreCamera, TexteCamera(o, o.LibelleCamera), "");
}

bool enAttente(const zr8::UdpSocket& socket)
{
    // A zero timeout makes poll return at once; a failing poll gives -1 and counts as nothing
    // waiting.
    pollfd p{socket.handle(), POLLIN, 0};
    return socket.valid() && ::poll(&p, 1, 0) > 0;
}

// The socket of the camera's RTCP port + 1 on our side; nothing reads it.
void ouvreRtcp(TH_RecupVideo& o, int32_t port)
{
    // Closing first lets a new session bind the port again. The result of the bind is not kept:
    // EnvoiRapportRTCP compares the local port itself before using this socket.
    o.SocketRtcp.close();
    if (o.SocketRtcp.open())
        o.SocketRtcp.bind("0.0.0.0", uint16_t(port + 1));
}

// "RTSP_THERMOVISION": the data handler takes the datagrams, a report goes out every more
// than 3 s, until the program stops, nobody wants the camera or it falls silent.
void receptionThermovision(TH_RecupVideo& o, ContexteRtp& contexte)
{
    EnvoiRapportRTCP(o);
    // Silence is counted from here, so a camera that sends nothing at all still ends the loop.
    o.HeureDerniereDonnee = HeureSecondes();
    int32_t dernierRapport = HeureSecondes();
    while (!o.Terminated()) {
        zr8::clock().sleepMs(PeriodeThermovisionMs);
        // The limit keeps a steady flood of datagrams from holding the thread away from the stop
        // tests below.
        for (int i = 0; i < DatagrammesParTour && enAttente(o.SocketRtp); ++i)
            ReceptionRTP(o);
        const bool fin = FinApplicationDemandee();
        if (HeureSecondes() - dernierRapport > PeriodeRapportS) {
            dernierRapport = HeureSecondes();
            EnvoiRapportRTCP(o);
        }
        EnvoieEtat(&o, false);
        // The stop request was read before the state was sent, so a last state still goes out in
        // the turn that ends.
        if (fin || CameraInutile(&o) || HeureSecondes() - o.HeureDerniereDonnee > SilenceMaxRtspS)
            break;
    }
    VideTamponEntree(o);
    o.EnDefaut = 1;
    EnvoieEtat(&o, true);
    // Called without a test, so the session must have set it before the reception starts.
    contexte.FermeConnexion();
    o.SocketRtp.close();
    zr8::clock().sleepMs(PauseFinMsReceptionUdpRtsp);
}

bool evenement(const ContexteRtp& contexte)
{
    return contexte.Profil.Transport == TransportRtp::UdpEvenement;
}

} // namespace

// Once Recoit has begun, the flag is down and this leaves the sockets alone.
PortsUdpRtsp::~PortsUdpRtsp()
{
    if (!ouverts_)
        return;
    objet_.SocketRtp.close();
    objet_.SocketRtcp.close();
}

void PortsUdpRtsp::Ouvre(const ContexteRtp& contexte)
{
    const int32_t port = portRtp(objet_);
    zr8::UdpSocket& rtp = evenement(contexte) ? objet_.SocketRtp : boucle_;
    rtp.close();
    cree_ = rtp.open();
    // The buffer is enlarged before the bind, so it has its full size when the first datagram can
    // arrive.
    if (cree_)
        AgranditTamponSocket(rtp);
    // errno is read right after the call that failed: the bind, or the creation when there is no
    // socket to bind.
    erreur_ = (cree_ && rtp.bind("0.0.0.0", uint16_t(port))) ? 0 : errno;
    ouvreRtcp(objet_, port);
    ouverts_ = true;
}

// The ports are bound since SETUP: no wait before reading them, the RTCP socket is already open.
void PortsUdpRtsp::Recoit(ContexteRtp& contexte)
{
    const int32_t port = portRtp(objet_);
    ouverts_ = false;
    // Here the outcome is recorded, good or bad, and the reception runs either way; if no datagram
    // comes, its silence limit ends it.
    if (evenement(contexte)) {
        journalPort(objet_, port, erreur_);
        receptionThermovision(objet_, contexte);
        return;
    }
    if (!cree_) {
        DefautRtsp(objet_, DefautSocketUdp, contexte.FermeConnexion);
        return;
    }
    // The socket exists but its port could not be taken: it is closed before the fault is
    // reported.
    if (erreur_ != 0) {
        journalPort(objet_, port, erreur_);
        boucle_.close();
        DefautRtsp(objet_, DefautPortUdp, contexte.FermeConnexion);
        return;
    }
    BoucleReceptionUdp(objet_, boucle_, contexte);
    boucle_.close();
}

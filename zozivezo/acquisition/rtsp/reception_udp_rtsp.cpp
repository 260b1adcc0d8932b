#include "zozivezo/acquisition/rtsp/reception_udp_rtsp.h"

#include <poll.h>
#include <sys/socket.h>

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
#include "zozivezo/store/historique.h"

namespace {

constexpr int TailleReceptionUdp = 20000;
constexpr int64_t PauseAvantRtcpMs = 250;
constexpr int64_t PeriodeThermovisionMs = 50;
constexpr int32_t PeriodeRapportS = 3;
constexpr int64_t PauseFinMs = 1500;
// Datagrams handed to the data handler in one turn, at most.
constexpr int DatagrammesParTour = 1000;

void journalPort(const TH_RecupVideo& o, int32_t port, int erreur)
{
    const std::string action = erreur == 0 ? "Port " + std::to_string(port) + " OK"
                                           : "Port " + std::to_string(port) + ", erreur " + std::to_string(erreur);
    EcritHistorique(action, 'E', "", GenreCamera, TexteCamera(o, o.LibelleCamera), "");
}

bool enAttente(const zr8::UdpSocket& socket)
{
    pollfd p{socket.handle(), POLLIN, 0};
    return socket.valid() && ::poll(&p, 1, 0) > 0;
}

// The socket of the camera's RTCP port + 1 on our side; nothing reads it.
void ouvreRtcp(TH_RecupVideo& o, int32_t port)
{
    o.SocketRtcp.close();
    if (o.SocketRtcp.open())
        o.SocketRtcp.bind("0.0.0.0", uint16_t(port + 1));
}

// "RTSP_THERMOVISION": the data handler takes the datagrams, a report goes out every more
// than 3 s, until the program stops, nobody wants the camera or it falls silent.
void receptionThermovision(TH_RecupVideo& o, ContexteRtp& contexte, int32_t port)
{
    o.SocketRtp.close();
    const bool ouvert = o.SocketRtp.open() && o.SocketRtp.bind("0.0.0.0", uint16_t(port));
    journalPort(o, port, ouvert ? 0 : errno);
    EnvoiRapportRTCP(o);
    zr8::clock().sleepMs(PauseAvantRtcpMs);
    ouvreRtcp(o, port);
    o.HeureDerniereDonnee = HeureSecondes();
    int32_t dernierRapport = HeureSecondes();
    while (!o.Terminated()) {
        zr8::clock().sleepMs(PeriodeThermovisionMs);
        for (int i = 0; i < DatagrammesParTour && enAttente(o.SocketRtp); ++i)
            ReceptionRTP(o);
        const bool fin = FinApplicationDemandee();
        if (HeureSecondes() - dernierRapport > PeriodeRapportS) {
            dernierRapport = HeureSecondes();
            EnvoiRapportRTCP(o);
        }
        EnvoieEtat(&o, false);
        if (fin || CameraInutile(&o) || HeureSecondes() - o.HeureDerniereDonnee > SilenceMaxRtspS)
            break;
    }
    VideTamponEntree(o);
    o.EnDefaut = 1;
    EnvoieEtat(&o, true);
    contexte.FermeConnexion();
    o.SocketRtp.close();
    zr8::clock().sleepMs(PauseFinMs);
}

// The other UDP kinds: a socket on the local RTP port read by the reception loop.
void receptionBoucle(TH_RecupVideo& o, ContexteRtp& contexte, int32_t port)
{
    zr8::UdpSocket socket;
    if (!socket.open()) {
        DefautRtsp(o, DefautSocketUdp, contexte.FermeConnexion);
        return;
    }
    const int taille = TailleReceptionUdp;
    ::setsockopt(socket.handle(), SOL_SOCKET, SO_RCVBUF, &taille, sizeof taille);
    if (!socket.bind("0.0.0.0", uint16_t(port))) {
        journalPort(o, port, errno);
        socket.close();
        DefautRtsp(o, DefautPortUdp, contexte.FermeConnexion);
        return;
    }
    zr8::clock().sleepMs(PauseAvantRtcpMs);
    ouvreRtcp(o, port);
    BoucleReceptionUdp(o, socket, contexte);
}

} // namespace

void ReceptionUdpRtsp(TH_RecupVideo& objet, ContexteRtp& contexte)
{
    const int32_t port = objet.PortRtpBase + objet.NumeroCamera;
    if (contexte.Profil.Transport == TransportRtp::UdpEvenement)
        receptionThermovision(objet, contexte, port);
    else
        receptionBoucle(objet, contexte, port);
}

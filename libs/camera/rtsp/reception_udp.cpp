// The UDP readers of the RTSP session: the reception loop on the local RTP port and the data
// handler of the host's RTP socket, both on the session's thread.
#include <sys/socket.h>

#include <algorithm>

#include "libs/camera/heure_camera.h"
#include "libs/camera/rtsp/defauts_rtsp.h"
#include "libs/camera/rtsp/rtp_lecteurs.h"
#include "platform/clock.h"

namespace {

// A whole datagram is read, whatever its size, so that none is cut.
constexpr int32_t TailleDatagrammeMax = 65535;
// Longest wait for a datagram, so that stop requests and silence are seen.
constexpr int AttenteDatagrammeMs = 100;
constexpr int32_t PeriodeMaintienUdpS = 10;
constexpr int64_t PauseFinUdpMs = 1500;
constexpr std::string_view MaintienUdpParRtsp = "/GET_PARAMETER";
// Datagrams shorter than these carry no H.264 payload worth reading.
constexpr long MinH264Boucle = 16;
constexpr long MinH264Evenement = 15;

// One datagram: H.264 of "H264_DAHUA" into Annex B, handed off after a picture's bytes; the
// payload of any other kind handed on as it is.
void TraiteDatagramme(HoteRtsp& hote, ContexteRtp& contexte, LecteurRtp lecteur, long minH264, const uint8_t* d,
                      long n)
{
    EnteteRtp entete;
    if (!LitEnteteRtp(d, static_cast<int32_t>(n), entete))
        return;
    if (!contexte.Regles.h264Dahua) {
        if (entete.LongueurCharge() > 0)
            hote.Livre(d + entete.debutCharge, entete.LongueurCharge());
        return;
    }
    if (n < minH264)
        return;
    const TamponRtsp lecture = hote.Lecture();
    SortieLecture sortie = SortieDe(lecture);
    ContexteH264 h264{lecteur, contexte.Regles.rtsp2400, hote.Blocs(), contexte.H264};
    const RegleH264 regle = DepaquetiseH264(h264, d + entete.debutCharge, entete.LongueurCharge(), entete, sortie);
    if (RegleDonneImage(regle))
        LivreSortie(hote, sortie);
    else
        lecture.longueur = sortie.Longueur(); // goes out with the next picture's bytes
}

int32_t TailleDatagramme(HoteRtsp& hote)
{
    return std::min(hote.Reception().taille, TailleDatagrammeMax);
}

// The end of the loop that nobody wants any more: the RTSP connection closes.
void FinBoucleUdp(HoteRtsp& hote, ContexteRtp& contexte)
{
    hote.VideEntree();
    if (contexte.FermeConnexion)
        contexte.FermeConnexion();
    zr8::clock().sleepMs(PauseFinUdpMs);
}

} // namespace

void AgranditTamponSocket(const zr8::UdpSocket& socket)
{
    constexpr int TailleTamponSocket = 2 * 1024 * 1024;
    if (::setsockopt(socket.handle(), SOL_SOCKET, SO_RCVBUFFORCE, &TailleTamponSocket, sizeof TailleTamponSocket) != 0)
        ::setsockopt(socket.handle(), SOL_SOCKET, SO_RCVBUF, &TailleTamponSocket, sizeof TailleTamponSocket);
}

void BoucleReceptionUdp(HoteRtsp& hote, zr8::UdpSocket& socket, ContexteRtp& contexte)
{
    AgranditTamponSocket(socket);
    const CompteursRtsp compteurs = hote.Compteurs();
    hote.Lecture().longueur = 0;
    compteurs.HeureDerniereDonnee = HeureSecondes();
    contexte.H264 = {};
    int32_t maintien = HeureSecondes();
    const bool avecMaintien = contexte.Regles.h264Dahua && contexte.Valeurs.CommandeReinit == MaintienUdpParRtsp;
    uint8_t* tampon = hote.Reception().octets;
    const int32_t capacite = TailleDatagramme(hote);
    while (!hote.Termine()) {
        const bool fin = hote.FinProgramme();
        if (!fin && capacite > 0) {
            const long n = socket.receive(tampon, static_cast<std::size_t>(capacite), AttenteDatagrammeMs);
            if (n > 0) {
                hote.DonneesRecues();
                TraiteDatagramme(hote, contexte, LecteurRtp::Udp, MinH264Boucle, tampon, n);
            }
        }
        if (avecMaintien && HeureSecondes() - maintien > PeriodeMaintienUdpS) {
            maintien = HeureSecondes();
            if (contexte.EnvoieMaintien)
                contexte.EnvoieMaintien();
        }
        hote.SignaleEtat(false);
        if (fin || hote.Inutile())
            return FinBoucleUdp(hote, contexte);
        if (HeureSecondes() - compteurs.HeureDerniereDonnee > SilenceMaxRtspS)
            return hote.Defaut(DefautSilenceFlux, contexte.FermeConnexion);
    }
}

void ReceptionRTP(HoteRtsp& hote, ContexteRtp& contexte)
{
    zr8::UdpSocket* socket = hote.SocketRtp();
    if (socket == nullptr || !socket->valid())
        return;
    const TamponRtsp reception = hote.Reception();
    const int32_t capacite = TailleDatagramme(hote);
    const long n = capacite > 0 ? socket->receive(reception.octets, static_cast<std::size_t>(capacite), 0) : 0;
    if (n <= 0)
        return;
    hote.DonneesRecues();
    TraiteDatagramme(hote, contexte, LecteurRtp::Evenement, MinH264Evenement, reception.octets, n);
    reception.longueur = 0;
}

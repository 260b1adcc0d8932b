// The UDP readers of the RTSP session: the reception loop on the local RTP port and the data
// handler of SocketRtp, both on the acquisition thread.
#include <sys/socket.h>

#include <algorithm>

#include "platform/clock.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/rtp/camera_rtp.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"
#include "zozivezo/acquisition/rtsp/rtp_lecteurs.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// A whole datagram is read, whatever its size, so that none is cut.
constexpr int32_t TailleDatagrammeMax = 65535;
// Longest wait for a datagram, so that stop requests and silence are seen.
constexpr int AttenteDatagrammeMs = 100;
constexpr int32_t SilenceMaxS = 10;
constexpr int32_t PeriodeMaintienS = 10;
constexpr int64_t PauseFinMs = 1500;
// Datagrams shorter than these carry no H.264 payload worth reading.
constexpr long MinH264Boucle = 16;
constexpr long MinH264Evenement = 15;

// One datagram: H.264 of "H264_DAHUA" into Annex B, handed off after a picture's bytes; the
// payload of any other kind handed on as it is.
void TraiteDatagramme(TH_RecupVideo& o, LecteurRtp lecteur, bool dahua, long minH264, const uint8_t* d, long n)
{
    EnteteRtp entete;
    if (!LitEnteteRtp(d, static_cast<int32_t>(n), entete))
        return;
    if (!dahua) {
        if (entete.LongueurCharge() > 0)
            AjouteImage(&o, d + entete.debutCharge, entete.LongueurCharge());
        return;
    }
    if (n < minH264)
        return;
    SortieLecture sortie = SortieDeCamera(o);
    ContexteH264 contexte{lecteur, o.Rtsp2400 != 0, BlocsDeCamera(o), EtatH264DuFil()};
    const RegleH264 regle = DepaquetiseH264(contexte, d + entete.debutCharge, entete.LongueurCharge(), entete, sortie);
    if (RegleDonneImage(regle))
        LivreSortie(o, sortie);
    else
        o.LongueurLecture = sortie.Longueur(); // goes out with the next picture's bytes
}

int32_t TailleDatagramme(const TH_RecupVideo& o)
{
    return std::min(TailleReception(o), TailleDatagrammeMax);
}

} // namespace

void AgranditTamponSocket(const zr8::UdpSocket& socket)
{
    constexpr int TailleTamponSocket = 2 * 1024 * 1024;
    if (::setsockopt(socket.handle(), SOL_SOCKET, SO_RCVBUFFORCE, &TailleTamponSocket, sizeof TailleTamponSocket) != 0)
        ::setsockopt(socket.handle(), SOL_SOCKET, SO_RCVBUF, &TailleTamponSocket, sizeof TailleTamponSocket);
}

void BoucleReceptionUdp(TH_RecupVideo& objet, zr8::UdpSocket& socket, ContexteRtp& contexte)
{
    AgranditTamponSocket(socket);
    objet.LongueurLecture = 0;
    objet.HeureDerniereDonnee = HeureSecondes();
    EtatH264DuFil() = {};
    int32_t maintien = HeureSecondes();
    const bool dahua = contexte.Profil.Variante == VarianteRtsp::Dahua;
    const bool avecMaintien = dahua && objet.CommandeReinit == "/GET_PARAMETER";
    uint8_t* tampon = objet.TamponReception.Donnees();
    const int32_t capacite = TailleDatagramme(objet);
    while (!objet.Terminated()) {
        const bool fin = FinApplicationDemandee();
        if (!fin && capacite > 0) {
            const long n = socket.receive(tampon, static_cast<std::size_t>(capacite), AttenteDatagrammeMs);
            if (n > 0) {
                DonneesRecues(objet);
                TraiteDatagramme(objet, LecteurRtp::Udp, dahua, MinH264Boucle, tampon, n);
            }
        }
        if (avecMaintien && HeureSecondes() - maintien > PeriodeMaintienS) {
            maintien = HeureSecondes();
            if (contexte.EnvoieMaintien)
                contexte.EnvoieMaintien();
        }
        EnvoieEtat(&objet, false);
        if (fin || CameraInutile(&objet)) {
            VideTamponEntree(objet);
            if (contexte.FermeConnexion)
                contexte.FermeConnexion();
            zr8::clock().sleepMs(PauseFinMs);
            return;
        }
        if (HeureSecondes() - objet.HeureDerniereDonnee > SilenceMaxS) {
            DefautRtsp(objet, DefautSilenceFlux, contexte.FermeConnexion);
            return;
        }
    }
}

void ReceptionRTP(TH_RecupVideo& objet)
{
    if (!objet.SocketRtp.valid())
        return;
    uint8_t* tampon = objet.TamponReception.Donnees();
    const int32_t capacite = TailleDatagramme(objet);
    const long n = capacite > 0 ? objet.SocketRtp.receive(tampon, static_cast<std::size_t>(capacite), 0) : 0;
    if (n <= 0)
        return;
    DonneesRecues(objet);
    TraiteDatagramme(objet, LecteurRtp::Evenement, H264DahuaCamera(objet), MinH264Evenement, tampon, n);
    objet.LongueurReception = 0;
}

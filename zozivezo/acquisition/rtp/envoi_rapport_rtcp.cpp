// Sends the RTCP receiver report from the local RTCP port to the camera's.
#include "zozivezo/acquisition/requete_camera.h"
#include "libs/camera/rtsp/rapport_rtcp.h"
#include "zozivezo/acquisition/rtsp/rtp_lecteurs.h"
#include "zozivezo/acquisition/th_recupvideo.h"

void EnvoiRapportRTCP(TH_RecupVideo& objet)
{
    const int32_t port = objet.PortRtpBase + objet.NumeroCamera + 1;
    const int32_t portCamera = objet.PortRtcpCamera;
    if (port <= 0 || port > 65535 || portCamera <= 0 || portCamera > 65535)
        return;
    // From the local RTCP port: its socket when the session holds it, else one of our own.
    zr8::UdpSocket propre;
    zr8::UdpSocket* socket = &objet.SocketRtcp;
    if (objet.SocketRtcp.localPort() != port) {
        if (!propre.open() || !propre.bind("0.0.0.0", static_cast<uint16_t>(port)))
            return;
        socket = &propre;
    }
    static const std::vector<uint8_t> rapport = RapportRtcp();
    socket->sendTo(TexteCamera(objet, objet.AdresseCamera), static_cast<uint16_t>(portCamera), rapport.data(),
                   rapport.size());
}

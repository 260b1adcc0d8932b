// Sends the RTCP receiver report from the local RTCP port to the camera's.
#include "libs/camera/rtsp/rapport_rtcp.h"
#include "libs/camera/rtsp/rtp_lecteurs.h"

void EnvoiRapportRTCP(HoteRtsp& hote, const ContexteRtp& contexte)
{
    const int32_t port = contexte.Valeurs.PortRtp + 1;
    const int32_t portCamera = hote.Compteurs().PortRtcpCamera;
    if (port <= 0 || port > 65535 || portCamera <= 0 || portCamera > 65535)
        return;
    // From the local RTCP port: its socket when the session holds it, else one of our own.
    zr8::UdpSocket propre;
    zr8::UdpSocket* socket = hote.SocketRtcp();
    if (socket == nullptr || socket->localPort() != port) {
        if (!propre.open() || !propre.bind("0.0.0.0", static_cast<uint16_t>(port)))
            return;
        socket = &propre;
    }
    static const std::vector<uint8_t> rapport = RapportRtcp();
    socket->sendTo(contexte.Valeurs.Adresse, static_cast<uint16_t>(portCamera), rapport.data(), rapport.size());
}

/*
 * Manages the UDP socket of a pushed stream: open, receive, then close with a stop request over a
 * separate HTTP connection.
 */
#include "zozivezo/acquisition/flux_push.h"

#include <algorithm>

#include "platform/clock.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {
constexpr int64_t PauseApresArretMs = 10;
} // namespace

void OuvrePortPush(TH_RecupVideo* objet)
{
    TH_RecupVideo& o = *objet;
    o.DemandePhoto = 0;
    if (o.SocketPush.valid())
        return;
    // IndexCamera 23535 gives 65535, the last valid port; beyond it the bind is skipped.
    const int32_t port = PortPushBase + o.IndexCamera;
    if (o.SocketPush.open() && port > 0 && port <= 65535)
        o.SocketPush.bind("", uint16_t(port));
}

long RecoitFluxPush(TH_RecupVideo* objet, int attenteMs)
{
    TH_RecupVideo& o = *objet;
    // The smaller of the configured limit and the real buffer size keeps the datagram inside
    // TamponLecture.
    const int32_t capacite = std::min(o.CapaciteReception.load(), o.TamponLecture.Taille());
    if (capacite <= 0)
        return -1;
    return o.SocketPush.receive(o.TamponLecture.Donnees(), std::size_t(capacite), attenteMs);
}

void ArretFluxCGI(TH_RecupVideo* objet)
{
    TH_RecupVideo& o = *objet;
    // Closing first matters: OuvrePortPush leaves a valid socket as it is, so only a closed one is
    // opened anew.
    o.SocketPush.close();
    zr8::TcpClient socket;
    if (!ConnecteCamera(o, socket))
        return;
    EnvoieRequete(socket, RequeteBasic(TexteCamera(o, o.CheminCgiMp4Stop), TexteCamera(o, o.AdresseCamera),
                                       IdentifiantsCamera(o)));
    zr8::clock().sleepMs(PauseApresArretMs);
}

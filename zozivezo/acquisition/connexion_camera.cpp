/*
 * Gives the HTTP readers a connect and a write with time-outs, a common test for leaving a read
 * loop, and the size allowed for the next read.
 */
#include "zozivezo/acquisition/connexion_camera.h"

#include <algorithm>
#include <string>

#include "platform/tcp_io.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

bool ConnecteCamera(const TH_RecupVideo& objet, zr8::TcpClient& socket)
{
    socket.close();
    const int32_t port = objet.PortHttp;
    // Checked before the cast to 16 bits, which would turn 65616 into port 80.
    if (port <= 0 || port > 65535)
        return false;
    return socket.connect(TexteCamera(objet, objet.AdresseCamera), uint16_t(port), DelaiFluxCameraMs);
}

bool EnvoieRequete(zr8::TcpClient& socket, std::string_view requete)
{
    return zr8::sendAll(socket, requete.data(), requete.size(), DelaiFluxCameraMs);
}

bool LectureInterrompue(const TH_RecupVideo& objet)
{
    return FinApplicationDemandee() || CameraInutile(&objet);
}

int32_t PlaceReception(const TH_RecupVideo& objet, int32_t dejaLus)
{
    // With both sizes at 1048576 and 1000 bytes read, 1047575 remain. A negative dejaLus counts as
    // 0, and a full buffer gives 0.
    const int32_t taille = std::min(objet.CapaciteReception.load(), objet.TamponReception.Taille());
    return std::max(taille - 1 - std::max(dejaLus, 0), 0);
}

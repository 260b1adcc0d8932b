#include "zozivezo/acquisition/connexion_camera.h"

#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {
constexpr int64_t TrancheAttenteConnexionMs = 1;
} // namespace

bool ConnecteCamera(const TH_RecupVideo& objet, zr8::TcpClient& socket)
{
    socket.close();
    const int32_t port = objet.PortHttp;
    if (port <= 0 || port > 65535)
        return false;
    return socket.connect(TexteCamera(objet, objet.AdresseCamera), uint16_t(port), DelaiFluxCameraMs);
}

bool EnvoieRequete(zr8::TcpClient& socket, std::string_view requete)
{
    return zr8::sendAll(socket, requete.data(), requete.size(), DelaiFluxCameraMs);
}

int AttendDonnees(const zr8::TcpClient& socket, int64_t ms)
{
    zr8::Clock& horloge = zr8::clock();
    // With the system clock the kernel waits for the data; a clock replaced by a test is
    // stepped in small slices so that its own time moves.
    if (dynamic_cast<zr8::SystemClock*>(&horloge))
        return zr8::waitReadable(socket, int(std::clamp<int64_t>(ms, 0, 3600000)));
    const int64_t fin = horloge.nowMs() + ms;
    for (;;) {
        const int pret = zr8::waitReadable(socket, 0);
        if (pret != 0)
            return pret;
        if (horloge.nowMs() >= fin)
            return 0;
        horloge.sleepMs(TrancheAttenteConnexionMs);
    }
}

bool LectureInterrompue(const TH_RecupVideo& objet)
{
    return FinApplicationDemandee() || CameraInutile(&objet);
}

int32_t PlaceReception(const TH_RecupVideo& objet, int32_t dejaLus)
{
    const int32_t taille = std::min(objet.CapaciteReception.load(), objet.TamponReception.Taille());
    return std::max(taille - 1 - std::max(dejaLus, 0), 0);
}

#include "zozivezo/acquisition/ptz/canal_uniview.h"

#include "platform/tcp_io.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

#include <string>

void EcritUniview(TH_RecupVideo& objet, std::string_view texte)
{
    zr8::TcpClient& socket = objet.SocketUniview;
    const std::string cible = objet.AdresseCamera.str() + ":" + std::to_string(objet.PortHttp.load());
    // A connection the camera has ended is opened again before the text, so that it is not lost;
    // one to the camera the object was aimed at before is closed: the text is for this one.
    if (!socket.isOpen() || socket.closedByPeer() || objet.CibleUniview != cible) {
        objet.CibleUniview = cible;
        if (!ConnecteCamera(objet, socket)) {
            socket.close();
            return;
        }
    }
    if (!zr8::sendAll(socket, texte.data(), texte.size(), DelaiFluxCameraMs))
        socket.close();
}

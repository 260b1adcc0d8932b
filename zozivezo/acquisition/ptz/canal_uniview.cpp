#include "zozivezo/acquisition/ptz/canal_uniview.h"

#include "platform/tcp_io.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

void EcritUniview(TH_RecupVideo& objet, std::string_view texte)
{
    zr8::TcpClient& socket = objet.SocketUniview;
    // A connection the camera has ended is opened again before the text, so that it is not lost.
    if (!socket.isOpen() || socket.closedByPeer()) {
        if (!ConnecteCamera(objet, socket)) {
            socket.close();
            return;
        }
    }
    if (!zr8::sendAll(socket, texte.data(), texte.size(), DelaiFluxCameraMs))
        socket.close();
}

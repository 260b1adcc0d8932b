/*
 * Runs one cycle of an HTTP or cookie camera and always asks the acquisition loop to continue. The
 * HTTP side delegates to CycleHttp; the cookie side connects, logs in twice on the same socket,
 * then polls live pictures. A cookie step that fails goes through defautCookie, which publishes a
 * code and waits, while an exception only empties the input buffer.
 */
#include "zozivezo/acquisition/http/clients_http.h"

#include "platform/tcp_client.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/cycle_http.h"
#include "zozivezo/acquisition/lecture_liveimg.h"
#include "zozivezo/acquisition/login_cookie.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

constexpr int64_t PauseDefautCookieMs = 500;

void defautCookie(TH_RecupVideo& o, zr8::TcpClient& socket, int32_t code)
{
    {
        // The inner block releases the camera lock before the state is sent and the 500 ms wait
        // begins.
        VerrouCamera verrou(o.IndexCamera);
        o.LongueurEntree = 0;
    }
    o.CodeDefaut = code;
    o.EnDefaut = 1;
    EnvoieEtat(&o, false);
    socket.close();
    DortSaufArret(o, PauseDefautCookieMs);
}

void cycleCookie(TH_RecupVideo& o, zr8::TcpClient& socket, const std::string& identifiants)
{
    o.DemandePhoto = 0;
    if (!ConnecteCamera(o, socket)) {
        defautCookie(o, socket, CodeConnexionCookie);
        return;
    }
    if (LoginCookie(&o, socket, identifiants, false) != 0) {
        defautCookie(o, socket, CodeLoginSansIdentifiants);
        return;
    }
    if (LoginCookie(&o, socket, identifiants, true) != 0) {
        defautCookie(o, socket, CodeLoginAvecIdentifiants);
        return;
    }
    // A failed polling becomes a fault only after more than 10 s without data: at 10 s the cycle
    // just ends, at 11 s code 15 is set.
    if (LectureLiveImg(&o, socket, identifiants) != 0 && HeureSecondes() - o.HeureDerniereDonnee > SilenceMaxS)
        defautCookie(o, socket, CodeLectureLiveImg);
}

} // namespace

SuiteBoucle ClientHttp(TH_RecupVideo& objet, const CycleCamera& cycle)
{
    CycleHttp(objet, cycle.identifiants).Execute();
    return SuiteBoucle::Continuer;
}

SuiteBoucle ClientCookie(TH_RecupVideo& objet, const CycleCamera& cycle)
{
    zr8::TcpClient socket;
    try {
        cycleCookie(objet, socket, cycle.identifiants);
    } catch (...) {
        // A failure of the log-in or the polling empties the buffer without a code.
        VerrouCamera verrou(objet.IndexCamera);
        objet.LongueurEntree = 0;
    }
    return SuiteBoucle::Continuer;
}

/*
 * Polls a camera for single pictures, opening a connection and sending the same request for each
 * one. LectureLiveImg runs the loop, and Polling holds the time of the last complete picture and
 * reads the answers. Between pictures the loop also reports the state and gives the PTZ commands
 * their turn. Received bytes pass through TamponReception to AjouteImage, which gets every read,
 * whether or not it ends a picture.
 */
#include "zozivezo/acquisition/lecture_liveimg.h"

#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "libs/camera/protocoles/base64.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int64_t AttenteDonneesLiveImgMs = 200;
constexpr int64_t DelaiSansImageMs = 5000;

std::string requeteImage(const TH_RecupVideo& objet, const std::string& identifiants)
{
    return "GET /liveimg.cgi HTTP/1.1\r\nHost: " +
           ChampRequete(TexteCamera(objet, objet.AdresseCamera), LargeurAdresseRequete) +
           "\r\nAuthorization: Basic " + ChampRequete(Encode64Texte(identifiants), LargeurEncodageRequete) + "\r\n" +
           ChampRequete(objet.TexteCookie.vue(), LargeurCookieRequete) + "\r\n\r\n";
}

// FF D9 is the JPEG end-of-image marker; it is looked for in the bytes of the current read.
bool finDImage(const uint8_t* octets, long n)
{
    const std::string_view vue(reinterpret_cast<const char*>(octets), std::size_t(n));
    return vue.find("\xFF\xD9") != std::string_view::npos;
}

class Polling {
public:
    // The time starts at construction, so the first picture has the same 5 s as the later ones.
    Polling(TH_RecupVideo& objet, zr8::TcpClient& socket)
        : o_(objet), socket_(socket), derniereImage_(zr8::clock().nowMs())
    {
    }

    // False when the polling must end with -1.
    bool continuer() const
    {
        // The limit itself still passes: polling goes on at 5000 ms without a picture and ends at
        // 5001.
        return !LectureInterrompue(o_) && zr8::clock().nowMs() - derniereImage_ <= DelaiSansImageMs;
    }

    // Reads one answer until its picture is complete or nothing more comes; false when the
    // polling must end with -1. A picture still arriving is read to its end whatever the time
    // since the last complete one: only the stop and the camera-wanted tests end it.
    bool litReponse()
    {
        while (socket_.isOpen() && !o_.Terminated()) {
            if (LectureInterrompue(o_))
                return false;
            // Silence for 200 ms and a failed wait both count as the end of this answer. The
            // result is true, so the caller asks again and continuer decides whether too much time
            // has passed.
            if (AttendDonnees(socket_, AttenteDonneesLiveImgMs) <= 0)
                return true;
            uint8_t* tampon = o_.TamponReception.Donnees();
            // Each read starts again at the beginning of the buffer, so its bytes must be handed
            // to AjouteImage before the next turn.
            const long lus = zr8::receiveSome(socket_, tampon, std::size_t(PlaceReception(o_, 0)));
            if (lus <= 0)
                return true; // the answer has ended: next request
            if (o_.AucuneImage == 0)
                o_.EnDefaut = 0;
            o_.HeureDerniereDonnee = HeureSecondes();
            o_.LongueurReception = int32_t(lus);
            const bool complete = finDImage(tampon, lus);
            if (complete)
                derniereImage_ = zr8::clock().nowMs();
            AjouteImage(&o_, tampon, int(lus));
            if (complete)
                return true;
        }
        return true;
    }

private:
    TH_RecupVideo& o_;
    zr8::TcpClient& socket_;
    int64_t derniereImage_;
};

} // namespace

int LectureLiveImg(TH_RecupVideo* objet, zr8::TcpClient& socket, const std::string& identifiants)
{
    TH_RecupVideo& o = *objet;
    o.DemandePhoto = 0;
    o.LongueurReception = 0;
    Polling polling(o, socket);
    CadencePtz cadencePtz;
    // Built once for the whole polling: a new address, cookie or credential takes effect only at
    // the next call.
    const std::string requete = requeteImage(o, identifiants);
    while (socket.isOpen() && !o.Terminated()) {
        zr8::clock().sleepMs(1);
        if (!polling.continuer())
            return -1;
        EnvoieEtat(objet, false);
        cadencePtz.Tour(o);
        // Leaving the loop here gives 0, unlike the -1 of a stop or a missing picture, so the
        // caller can tell a lost connection from them.
        if (!ConnecteCamera(o, socket) || !EnvoieRequete(socket, requete)) {
            socket.close();
            break;
        }
        if (!polling.litReponse())
            return -1;
    }
    return 0;
}

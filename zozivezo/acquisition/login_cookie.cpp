/*
 * Logs in to a camera by asking for its index page and keeping the cookie it sets. LoginCookie
 * connects, writes the request and resets the receive length and the old cookie; litReponse then
 * gathers the answer in TamponReception and tries ExtraitCookie after each read. The cookie ends
 * up in TexteCookie, from where the live-picture requests take it as a ready header line.
 */
#include "zozivezo/acquisition/login_cookie.h"

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "libs/camera/protocoles/base64.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr std::string_view MarqueCookie = "Set-Cookie:";
constexpr int64_t AttenteDonneesCookieMs = 200;
constexpr int64_t DelaiSansDonneesMs = 5000;

std::string requeteIndex(const TH_RecupVideo& objet, const std::string& identifiants, bool avecIdentifiants)
{
    std::string requete = "GET /index.html HTTP/1.1\r\nConnection: Close\r\nHost: " +
                          ChampRequete(TexteCamera(objet, objet.AdresseCamera), LargeurAdresseRequete);
    if (avecIdentifiants)
        requete += "\r\nAuthorization: Basic " + ChampRequete(Encode64Texte(identifiants), LargeurEncodageRequete);
    return requete + "\r\n\r\n";
}

// Reads the answer until a cookie is kept (without credentials: until any answer); false when
// that fails or the connection ends first.
bool litReponse(TH_RecupVideo& o, zr8::TcpClient& socket, bool avecIdentifiants)
{
    zr8::Clock& horloge = zr8::clock();
    int64_t derniereDonnee = horloge.nowMs();
    while (socket.isOpen() && !o.Terminated()) {
        if (LectureInterrompue(o))
            return false;
        const int pret = AttendDonnees(socket, AttenteDonneesCookieMs);
        if (pret < 0)
            return false;
        if (pret == 0) {
            // The 5 s run from the last data received, not from the request, so a slow answer that
            // keeps coming is not cut off.
            if (horloge.nowMs() - derniereDonnee > DelaiSansDonneesMs)
                return false;
            continue;
        }
        const int32_t deja = o.LongueurReception;
        const int32_t place = PlaceReception(o, deja);
        if (place == 0)
            return false; // the buffer is full and holds no cookie
        char* tampon = reinterpret_cast<char*>(o.TamponReception.Donnees());
        const long lus = zr8::receiveSome(socket, tampon + deja, std::size_t(place));
        if (lus <= 0) {
            socket.close();
            return false;
        }
        derniereDonnee = horloge.nowMs();
        // Without credentials the content does not matter: the bytes are not counted in
        // LongueurReception and no cookie is looked for.
        if (!avecIdentifiants)
            return true;
        o.LongueurReception = deja + int32_t(lus);
        // This writes one byte behind the data read, so the room given by PlaceReception must
        // leave space for it.
        tampon[deja + lus] = '\0';
        // The search covers everything received so far, so a header split between two reads is
        // found once its rest has arrived.
        if (auto cookie = ExtraitCookie(std::string_view(tampon, std::size_t(deja + lus)))) {
            o.TexteCookie = *cookie;
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> ExtraitCookie(std::string_view donnees)
{
    for (auto debut = donnees.find(MarqueCookie); debut != std::string_view::npos;
         debut = donnees.find(MarqueCookie, debut + 1)) {
        const auto fin = donnees.find_first_of(";\r\n", debut + MarqueCookie.size());
        // A value that meets a line end first, or is still incomplete, is passed over and the next
        // header is tried.
        if (fin != std::string_view::npos && donnees[fin] == ';') {
            // Skipping the four characters of "Set-" leaves a line that can be sent back as it is.
            // For "Set-Cookie: id=7; path=/", debut is 0 and fin 16, so 12 characters are kept:
            // "Cookie: id=7".
            const auto cookie = donnees.substr(debut + 4, fin - debut - 4); // from "Cookie:"
            return std::string(cookie.substr(0, LongueurMaxCookie));
        }
    }
    return std::nullopt;
}

int LoginCookie(TH_RecupVideo* objet, zr8::TcpClient& socket, const std::string& identifiants,
                bool avecIdentifiants)
{
    TH_RecupVideo& o = *objet;
    o.DemandePhoto = 0;
    if (!ConnecteCamera(o, socket) || !EnvoieRequete(socket, requeteIndex(o, identifiants, avecIdentifiants)))
        return -1;
    // The length must be zero before litReponse, which appends each read at that offset.
    o.LongueurReception = 0;
    o.TexteCookie.clear();
    return litReponse(o, socket, avecIdentifiants) ? 0 : -1;
}

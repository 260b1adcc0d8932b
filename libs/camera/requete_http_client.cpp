/*
 * Sends a GET and reads until the reply's header is complete, leaving the socket open at the body.
 * GetHttp runs Echange once, and a second time when a 401 brings a usable challenge; `auth`
 * carries the change of scheme between the two.
 */
#include "libs/camera/requete_http_client.h"

#include "platform/clock.h"
#include "platform/tcp_io.h"

namespace {

constexpr int StatutNonAutoriseHttp = 401;
constexpr std::size_t TailleMaxEntete = 65536;

ReponseHttpClient Echange(zr8::TcpClient& socket, const std::string& adresse, uint16_t port,
                          const std::string& chemin, Authentification& auth, int64_t delaiMs)
{
    ReponseHttpClient reponse;
    // A retry must not reuse the connection of the refused request, which asked for its closing.
    socket.close();
    if (!socket.connect(adresse, port, delaiMs))
        return reponse;
    // The credentials go in as they are, so they must bring their own line ends.
    const std::string requete = "GET " + chemin + " HTTP/1.1\r\nHost: " + adresse + "\r\n" +
                                auth.Entete("GET", chemin) + "User-Agent: ZR8\r\nConnection: close\r\n\r\n";
    if (!zr8::sendAll(socket, requete.data(), requete.size(), delaiMs))
        return reponse;
    std::string recu;
    // Counted from the end of sending: connecting and sending have their own `delaiMs` before it.
    const int64_t fin = zr8::clock().nowMs() + delaiMs;
    std::size_t ligneVide;
    while ((ligneVide = recu.find("\r\n\r\n")) == std::string::npos) {
        if (recu.size() > TailleMaxEntete || zr8::clock().nowMs() > fin)
            return reponse;
        // Short waits let the loop check the deadline while the peer is silent.
        const int pret = zr8::waitReadable(socket, 100);
        if (pret < 0)
            return reponse;
        char tampon[4096];
        const long n = pret > 0 ? zr8::receiveSome(socket, tampon, sizeof tampon) : 0;
        if (pret > 0 && n <= 0)
            return reponse;
        recu.append(tampon, std::size_t(n > 0 ? n : 0));
    }
    reponse.entete = recu.substr(0, ligneVide + 4);
    // The last read may run past the header; these bytes are no longer in the socket.
    reponse.debutCorps = recu.substr(ligneVide + 4);
    reponse.statut = CodeStatut(reponse.entete);
    return reponse;
}

} // namespace

ReponseHttpClient GetHttp(zr8::TcpClient& socket, const std::string& adresse, uint16_t port,
                          const std::string& chemin, Authentification& auth, int64_t delaiMs)
{
    ReponseHttpClient reponse = Echange(socket, adresse, port, chemin, auth, delaiMs);
    // A peer that refuses Digest as well gets no third attempt: its 401 is returned.
    if (reponse.statut == StatutNonAutoriseHttp && !auth.EnDigest() && auth.LitDefi(reponse.entete))
        reponse = Echange(socket, adresse, port, chemin, auth, delaiMs);
    return reponse;
}

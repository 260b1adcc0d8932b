/*
 * Reads the camera's reply and, on a refusal, rebuilds the request with Digest credentials.
 * LitArrive gathers the bytes already there; RequeteDigestDahua needs both the request sent and
 * that reply, because the challenge values come from the reply.
 */
#include "zozivezo/acquisition/ptz/reponse_dahua.h"

#include "platform/tcp_io.h"
#include "zozivezo/acquisition/http/requetes_http.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr std::string_view LigneBasic = "Authorization: Basic";
constexpr std::size_t LargeurDebutRequete = 500;

} // namespace

std::string LitArrive(zr8::TcpClient& socket)
{
    std::string arrive;
    char tampon[TailleReponseDahua];
    while (arrive.size() < TailleReponseDahua && zr8::waitReadable(socket, 0) == 1) {
        // Asking only for the room left keeps the total within the limit: after 600 bytes, at most
        // 400 more are read.
        const long n = zr8::receiveSome(socket, tampon, TailleReponseDahua - arrive.size());
        if (n <= 0)
            break;
        arrive.append(tampon, std::size_t(n));
    }
    return arrive;
}

std::string RequeteDigestDahua(const TH_RecupVideo& o, std::string_view requete, std::string_view reponse)
{
    const std::size_t basic = requete.find(LigneBasic);
    if (reponse.find("Unauthorized") == std::string_view::npos || basic == std::string_view::npos)
        return {};
    return std::string(requete.substr(0, std::min(basic, LargeurDebutRequete))) +
           EnteteDigest(ValeursDigestCamera(o, reponse, TexteCamera(o, o.UriPtz)));
}

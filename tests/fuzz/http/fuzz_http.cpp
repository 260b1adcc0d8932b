// libFuzzer target over what an HTTP camera answers: the first byte picks the reader and the
// size of the reads a stream is cut into, the rest is the answer. Checks that the values taken
// from a header keep their widths and never carry a line end (they go back into requests), and
// that the vendor-header removal never hands over more bytes than it received.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "libs/camera/authentification.h"
#include "libs/camera/protocoles/http/digest_http.h"
#include "zozivezo/acquisition/http/entetes_fournisseur.h"
#include "zozivezo/acquisition/http/fin_photo.h"
#include "zozivezo/acquisition/http/reponses_camera.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace {

using zr8::fuzz::Verifie;

void VerifieValeur(const std::string& valeur, std::size_t largeur)
{
    Verifie(valeur.size() <= largeur && valeur.find_first_of("\r\n") == std::string::npos);
}

void Entete(std::string_view reponse)
{
    Verifie(CodeStatut(reponse) >= 0);
    VerifieValeur(ParametreDefi(reponse, "realm="), LargeurParametreDefi);
    VerifieValeur(ParametreDefi(reponse, "nonce="), LargeurParametreDefi);
    VerifieValeur(ExtraitIdentifiantSession(reponse), LargeurIdentifiantSession);
    VerifieValeur(ExtraitLigneSession(reponse), LargeurLigneSession);
    Authentification auth("admin", "secret");
    auth.LitDefi(reponse);
    const std::string autorisation = auth.Entete("GET", "/mjpg/video.mjpg");
    Verifie(autorisation.empty() || autorisation.find("\r\n") == autorisation.size() - 2);
}

// The stream read by reads of `lecture` bytes, through the 48-byte or the 20-byte header mode.
void Flux(std::string_view flux, std::size_t lecture, bool mjpg)
{
    constexpr int Capacite = 4096;
    std::vector<uint8_t> tampon(Capacite);
    std::size_t remis = 0, recus = 0;
    const RemiseOctets remet = [&](const uint8_t*, int n) { remis += std::size_t(n); };
    FinPhoto fin;
    int tenus = 0;
    for (std::size_t lus = 0; lus < flux.size(); lus += lecture) {
        const std::string_view morceau = flux.substr(lus, lecture);
        const auto* octets = reinterpret_cast<const uint8_t*>(morceau.data());
        const int n = int(morceau.size());
        fin.Examine(octets, n);
        recus += morceau.size();
        if (mjpg) {
            tenus = TraiteMorceauMjpg(tampon.data(), Capacite, tenus, octets, n, remet);
        } else {
            if (tenus + n > Capacite)
                tenus = 0;
            std::copy(octets, octets + n, tampon.begin() + tenus);
            tenus = TraiteMorceauH264(tampon.data(), tenus + n, remet);
        }
        Verifie(tenus >= 0 && tenus <= Capacite && remis + std::size_t(tenus) <= recus);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view reste(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t lecture = 1 + (data[0] >> 2) * 32;
    switch (data[0] % 3) {
    case 0:
        Entete(reste);
        break;
    default:
        Flux(reste, lecture, data[0] % 3 == 1);
        break;
    }
    return 0;
}

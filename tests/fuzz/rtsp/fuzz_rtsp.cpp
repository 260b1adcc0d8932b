// libFuzzer target over the RTSP reply readers: the input is what a camera sent. Checks that a
// complete reply's length stays within the bytes at hand and that every value read keeps its
// width.
#include <cstdint>
#include <string_view>

#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace {

using zr8::fuzz::Verifie;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    Verifie(LongueurReponse(octets) <= size);
    const std::string_view texte = TexteReponse(octets);
    Verifie(texte.size() <= size);
    Verifie(ValeurChallenge(texte, "realm=").size() <= 100);
    Verifie(ValeurChallenge(texte, "nonce=").size() <= 100);
    Verifie(LigneSessionReponse(texte).size() <= 80);
    PortRtcpReponse(texte);
    const ParametresSdp sdp = ParametresSdpReponse(texte);
    Verifie(!sdp.Sps || sdp.Sps->size() <= 200);
    Verifie(!sdp.Pps || sdp.Pps->size() <= 100);
    const std::string controle = ControleVideoEntier(texte);
    Verifie(ControleVideoReponse(texte).size() <= 99);
    if (const auto chemin = CheminUrlAbsolue(controle))
        Verifie(chemin->size() <= controle.size());
    return 0;
}

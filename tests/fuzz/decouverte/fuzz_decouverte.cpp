// libFuzzer target over the discovery reply parsers: the first byte picks the probe socket (and
// the alternative brand), the rest is the datagram. Checks that every line keeps its columns and
// that the multicast probe answer gives a line exactly when it is long enough.
#include <cstdint>
#include <cstdlib>

#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/decouverte/sondes.h"
#include "zozivezo/window/decouverte/sondes_huatu.h"

namespace {

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t* reste = data + 1;
    const std::size_t taille = size - 1;
    const Sonde sonde = ToutesSondes[data[0] % NbSondes];
    if (const auto camera = LitReponse(sonde, reste, taille, {"10.0.0.1", (data[0] & 0x80) != 0})) {
        const std::string ligne = LigneCameraTrouvee(*camera);
        Verifie(ligne.size() > ColonnePort && ligne[20] == ' ' && ligne[41] == ' ' && ligne[62] == ' ');
        FamilleMarque(ligne, true);
    }
    const std::string huatu = LigneReponseHuatu(reste, taille, "10.0.0.1");
    Verifie(huatu.empty() == (taille < TailleMinReponseHuatu));
    return 0;
}

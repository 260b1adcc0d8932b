// zr8_controle: a camera's day as the hour bar and the event search see it, through the
// viewer's control queries: the 24 hour flags ('0' nothing, '1' recordings, '2' events) and the
// day's event listing, asked of a recorder or read from the recording tree in place.
//   zr8_controle HOST PORT ROOT DATE CODEC CAMERA
//   zr8_controle --local DRIVES ROOT DATE CODEC CAMERA
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "platform/numbers.h"
#include "viewer/base/enregistreur/requetes_magneto.h"

namespace {

int usage()
{
    std::fputs("usage: zr8_controle HOST PORT ROOT DATE CODEC CAMERA\n"
               "       zr8_controle --local DRIVES ROOT DATE CODEC CAMERA\n",
               stderr);
    return 2;
}

void afficheJour(ConnexionControle& c, const JourCamera& jour, int codec, const std::string& camera)
{
    const Drapeaux24 d = Alarmes24Heures(c, jour, codec);
    std::string rangee;
    for (std::size_t h = 0; h < 24; ++h)
        rangee += d.evenement[h] ? '2' : d.enregistrement[h] ? '1' : '0';
    std::printf("%s\n", rangee.c_str());
    FichierTransfert liste;
    AlarmesJournee(c, jour, codec, camera, liste);
    const std::string texte = liste.Chemin().empty() ? "" : zr8::readFileBytes(liste.Chemin()).value_or("");
    std::fputs(zr8::cp1252ToUtf8(texte).c_str(), stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    const std::optional<int32_t> codec = a.size() == 6 ? zr8::parseInt32(a[4]) : std::nullopt;
    if (!codec)
        return usage();
    ReglagesControle r;
    r.modeLocal = a[0] == "--local";
    if (r.modeLocal)
        r.disques = a[1];
    ConnexionControle c(r);
    const std::optional<int32_t> port = r.modeLocal ? 0 : zr8::parseInt32(a[1]);
    if (!port || c.Ouvre(a[0], *port) != 0) {
        std::fprintf(stderr, "zr8_controle: no connection to %s:%s\n", a[0].c_str(), a[1].c_str());
        return 1;
    }
    afficheJour(c, {a[2], a[3]}, *codec, a[5]);
    c.Ferme();
    return 0;
}

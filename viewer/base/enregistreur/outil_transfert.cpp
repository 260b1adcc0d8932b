// zr8_transfert: fetches files from a recorder service through the viewer's request client and
// prints their sizes, or sends it a log-on notice.
//   zr8_transfert HOST PORT KIND PATH...     kind 0 video, 1 sound, 6 file information...
//   zr8_transfert HOST PORT notice EVENT USER
#include <cstdio>
#include <string>
#include <vector>

#include "platform/fichier_octets.h"
#include "platform/numbers.h"
#include "viewer/base/enregistreur/envoie_info.h"
#include "viewer/base/enregistreur/transfert_magneto.h"
#include "libs/store/enregistrements/octets.h"

namespace {

int usage()
{
    std::fputs("usage: zr8_transfert HOST PORT KIND PATH...\n"
               "       zr8_transfert HOST PORT notice EVENT USER\n",
               stderr);
    return 2;
}

// What kind 6 answered: its int32 values.
void afficheInfo(const std::string& octets)
{
    for (std::size_t i = 0; i + 4 <= octets.size(); i += 4)
        std::printf(" %d", zr8::lisEntier32(reinterpret_cast<const uint8_t*>(octets.data() + i)));
}

int transfere(const std::string& hote, int32_t port, int genre, const std::vector<std::string>& chemins)
{
    int resultat = 0;
    for (const std::string& chemin : chemins) {
        FichierTransfert fichier;
        const int r = TransfertMagneto({chemin, genre, 0, hote, port, 0, {}, {}}, fichier);
        const std::string octets = fichier.Chemin().empty() ? "" : zr8::readFileBytes(fichier.Chemin()).value_or("");
        std::printf("%s: %s %zu bytes", chemin.c_str(), r == 0 ? "ok" : "nothing,", octets.size());
        if (genre == TransfertInfo)
            afficheInfo(octets);
        std::printf("\n");
        resultat = r == 0 ? resultat : 1;
    }
    return resultat;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    const std::optional<int32_t> port = a.size() >= 4 ? zr8::parseInt32(a[1]) : std::nullopt;
    if (!port)
        return usage();
    if (a[2] == "notice") {
        if (a.size() != 5)
            return usage();
        const int r = EnvoieInfo(a[0], *port, a[4], a[3]);
        std::printf("notice %s\n", r == 0 ? "sent" : "not sent");
        return r == 0 ? 0 : 1;
    }
    const std::optional<int32_t> genre = zr8::parseInt32(a[2]);
    if (!genre || !GenreTransfertConnu(*genre))
        return usage();
    return transfere(a[0], *port, *genre, std::vector<std::string>(a.begin() + 3, a.end()));
}

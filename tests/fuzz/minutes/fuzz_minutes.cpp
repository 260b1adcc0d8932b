// libFuzzer target over the minute-file header and the side-file readers: the first byte picks
// the reader, the rest is the file. Checks that seek positions stay within the file and that the
// readers only give back bytes of the data.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "libs/recordings/fichier_minute.h"
#include "libs/recordings/fichiers_annexes.h"

namespace {

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

void Entete(std::string_view donnees, uint8_t seconde)
{
    LitInfoBloc(donnees);
    const auto entete = LitEnteteMinute(donnees);
    if (!entete)
        return;
    Verifie(entete->Duree <= DureeMinuteMs);
    MinuteLecture minute = MinutePleine(*entete);
    Verifie(minute.imagesAvant <= minute.NbImg);
    // The file may be much longer than the data at hand: its length is taken from the header.
    const uint64_t longueur = uint64_t{entete->NbImg} << 12 | donnees.size();
    Verifie(PositionSeconde(minute, longueur, seconde % 64) <= longueur);
    AvancementMinute(minute, entete->NbImg);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, std::size_t taille)
{
    if (taille == 0)
        return 0;
    const std::string_view donnees(reinterpret_cast<const char*>(octets) + 1, taille - 1);
    std::size_t total = 0;
    switch (octets[0] % 4) {
    case 0:
        Entete(donnees, octets[0]);
        break;
    case 1:
        for (const auto& l : LitMesures(donnees))
            total += l.texte.size();
        break;
    case 2:
        for (const auto& l : LitCaisse(donnees))
            total += l.texte.size();
        break;
    case 3:
        for (const auto& r : LitOmc(donnees)) {
            total += r.texte.size();
            TempsOmc(r, octets[0]);
        }
        break;
    }
    Verifie(total <= donnees.size());
    return 0;
}

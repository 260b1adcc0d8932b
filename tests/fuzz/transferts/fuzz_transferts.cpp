// libFuzzer target over the reading of a transfer reply: the first byte picks the kind, the
// second the expected length, the third the size of the reads the reply is cut into; the rest
// is the reply. Checks that what goes to the file is the reply's bytes in order, without the end
// marker that ended it (and without the length that opens kind 14).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/recordings/fin_transfert.h"
#include "libs/recordings/genres_transfert.h"
#include "viewer/base/enregistreur/reception_transfert.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace {

constexpr int Genres[] = {TransfertVideo,   TransfertSon, TransfertCaisse,   TransfertLongueur, TransfertInfo,
                          TransfertClavier, TransfertHeberge, TransfertMesures, TransfertOmc};

using zr8::fuzz::Verifie;

// The bytes of a reply that belong to the file: all of them, but for kind 14's length.
std::string_view Corps(int genre, std::string_view reponse)
{
    return genre == TransfertOmc ? reponse.substr(std::min<std::size_t>(4, reponse.size())) : reponse;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int genre = Genres[data[0] % std::size(Genres)];
    const int64_t attendue = int64_t{data[1]} * 16;
    const std::size_t lecture = 1 + data[2] % 64;
    const std::string_view reponse(reinterpret_cast<const char*>(data) + 3, size - 3);

    ReceptionTransfert reception(genre, attendue);
    std::string fichier;
    std::size_t lus = 0;
    while (lus < reponse.size() && !reception.Finie()) {
        const std::string_view morceau = reponse.substr(lus, lecture);
        reception.Recoit(morceau, fichier);
        lus += morceau.size();
    }
    reception.Termine(fichier);
    const std::string_view recu = reponse.substr(0, lus);
    Verifie(fichier.size() <= recu.size());
    Verifie(fichier == Corps(genre, recu) || (recu.ends_with(MarqueurFinTransfert) &&
                                              fichier == Corps(genre, recu.substr(0, recu.size() - MarqueurFinTransfert.size()))));
    return 0;
}

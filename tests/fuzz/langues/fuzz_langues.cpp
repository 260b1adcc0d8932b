// libFuzzer target over the viewer's language table: the first byte picks the column (most
// often one of the first few, sometimes far beyond any line), the rest is "langues.csv". Every
// text the table gives keeps its width; numbers outside the table give none.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "viewer/base/langues.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace fs = std::filesystem;

namespace {

using zr8::fuzz::Verifie;

const fs::path& Dossier()
{
    static const fs::path dossier = zr8::fuzz::DossierNeuf("fuzz_langues");
    return dossier;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int colonne = data[0] < 0xF0 ? data[0] % 8 : (data[0] - 0xF0) * 1000;
    std::ofstream(Dossier() / NomFichierLangues, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data) + 1, std::streamsize(size - 1));
    ChargeLangues(colonne, Dossier());
    const int nombre = NbTextesLangue();
    std::string texte = "?";
    Verifie(TexteLangue(0, texte) == -1 && TexteLangue(nombre + 1, texte) == -1 && texte == "?");
    for (int n = 1; n <= nombre; ++n) {
        Verifie(TexteLangue(n, texte) == 0);
        Verifie(texte.size() <= LongueurMaxTexteLangue);
    }
    return 0;
}

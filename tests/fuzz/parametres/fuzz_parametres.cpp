// libFuzzer target over the parameter files: the first byte picks the file, the rest is its
// content. The file is loaded with the load-time corrections, then the integrity run goes over
// the tables. Loading never writes the file it reads.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "libs/store/chargement/integrite.h"
#include "libs/store/corrections/corrections.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/textes_fichiers.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace fs = std::filesystem;

namespace {

using zr8::fuzz::Verifie;

std::string Contenu(const fs::path& fichier)
{
    std::ifstream in(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program folder, made once: the journal goes there, the files into its DONNEES.
const fs::path& Donnees()
{
    static const fs::path donnees = [] {
        const fs::path racine = zr8::fuzz::DossierNeuf("fuzz_parametres");
        setenv("ZR8_ROOT", racine.c_str(), 1);
        Etat().NomProgramme = "zozivezo";
        InstalleCorrections([] { return std::string("127.0.0.1"); });
        VideTables();
        fs::create_directories(racine / "DONNEES");
        return racine / "DONNEES";
    }();
    return donnees;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto choix = FichierParametres(data[0] % (int(FichierParametres::Telecommandes) + 1));
    const fs::path fichier = Donnees() / TextesDe(choix).fichier;
    const std::string_view contenu(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::ofstream(fichier, std::ios::binary | std::ios::trunc).write(contenu.data(), std::streamsize(contenu.size()));
    ChargeurDe(choix)(Donnees());
    VerifieIntegrite();
    Verifie(Contenu(fichier) == contenu);
    // Loading the missing file puts the table back as it was before this input.
    fs::remove(fichier);
    ChargeurDe(choix)(Donnees());
    fs::remove(Donnees().parent_path() / "zozivezo.log");
    return 0;
}

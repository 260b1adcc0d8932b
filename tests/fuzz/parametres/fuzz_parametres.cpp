// libFuzzer target over the parameter files: the first byte picks the file, the rest is its
// content. The file is loaded with the load-time corrections, then the integrity run goes over
// the tables. Loading never writes the file it reads.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "libs/store/chargement/integrite.h"
#include "libs/store/corrections/corrections.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/textes_fichiers.h"

namespace fs = std::filesystem;

namespace {

using Chargeur = bool (*)(const fs::path&);

// In the order of FichierParametres.
constexpr Chargeur Chargeurs[] = {
    ChargeParametresEnregistreurs, ChargeParametresCameras,       ChargeParametresPlans,
    ChargeParametresTransmetteurs, ChargeParametresAlarmes,       ChargeParametresUtilisateurs,
    ChargeParametresFeries,        ChargeParametresDestinataires, ChargeParametresPeripheriques,
    ChargeParametresMonitoring,    ChargeParametresCaisses,       ChargeParametresPlaques,
    ChargeParametresAcces,         ChargeParametresMesures,       ChargeParametresRecoFaces,
    ChargeParametresTelecommandes};

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

std::string Contenu(const fs::path& fichier)
{
    std::ifstream in(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program folder, made once: the journal goes there, the files into its DONNEES.
const fs::path& Donnees()
{
    static const fs::path donnees = [] {
        std::string modele = (fs::temp_directory_path() / "fuzz_parametres_XXXXXX").string();
        Verifie(mkdtemp(modele.data()) != nullptr);
        setenv("ZR8_ROOT", modele.c_str(), 1);
        Etat().NomProgramme = "zozivezo";
        InstalleCorrections([] { return std::string("127.0.0.1"); });
        VideTables();
        fs::create_directories(fs::path(modele) / "DONNEES");
        return fs::path(modele) / "DONNEES";
    }();
    return donnees;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t choix = data[0] % std::size(Chargeurs);
    const fs::path fichier = Donnees() / TextesDe(FichierParametres(choix)).fichier;
    const std::string_view contenu(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::ofstream(fichier, std::ios::binary | std::ios::trunc).write(contenu.data(), std::streamsize(contenu.size()));
    Chargeurs[choix](Donnees());
    VerifieIntegrite();
    Verifie(Contenu(fichier) == contenu);
    // Loading the missing file puts the table back as it was before this input.
    fs::remove(fichier);
    Chargeurs[choix](Donnees());
    fs::remove(Donnees().parent_path() / "zozivezo.log");
    return 0;
}

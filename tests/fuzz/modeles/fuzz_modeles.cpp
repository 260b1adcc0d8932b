// libFuzzer target over a camera model file: the input is the file of model 0. The acquisition
// object reads its directives and expands its paths' placeholders, the camera page reads the
// model's capabilities.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "libs/store/capacites_modele.h"
#include "libs/store/liste_modeles.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace fs = std::filesystem;

namespace {

const std::string NomFichier = "modele.txt";

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

// A program folder whose model list names one model file, made once.
const fs::path& FichierModele()
{
    static const fs::path fichier = [] {
        std::string modele = (fs::temp_directory_path() / "fuzz_modeles_XXXXXX").string();
        Verifie(mkdtemp(modele.data()) != nullptr);
        setenv("ZR8_ROOT", modele.c_str(), 1);
        const fs::path devices = fs::path(modele) / "DEVICES";
        fs::create_directories(devices);
        std::ofstream(devices / "modeles.lst", std::ios::binary) << "Modele 0;" << NomFichier << "\r\n";
        return devices / NomFichier;
    }();
    return fichier;
}

TH_RecupVideo& Objet()
{
    static ParametresAcquisition record = [] {
        ParametresAcquisition r;
        r.LibelleCamera = "Entree";
        r.FamilleFlux = FamilleMjpeg;
        r.Canal = 1;
        r.AdresseCamera = "127.0.0.1";
        r.ModeReglage = 1;
        return r;
    }();
    static const auto objet = std::make_unique<TH_RecupVideo>(true, &record, 1);
    return *objet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const fs::path& fichier = FichierModele();
    std::ofstream(fichier, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                      std::streamsize(size));
    TH_RecupVideo& objet = Objet();
    Verifie(ChargeModeleCamera(&objet, 0) == 0);
    for (bool regleH264 : {false, true}) {
        RemplaceVariables(&objet, objet.CheminCgiMjpeg, regleH264);
        RemplaceVariables(&objet, objet.CheminRtsp, regleH264);
        RemplaceVariables(&objet, objet.CommandeRtsp, regleH264);
    }
    Verifie(LitModeleCamera(NomFichier));
    EstModeleThermique(NomFichier);
    return 0;
}

// libFuzzer target over a camera model file: the input is the file of model 0. The acquisition
// object reads its directives and expands its paths' placeholders, the camera page reads the
// model's capabilities.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "libs/store/capacites_modele.h"
#include "libs/store/liste_modeles.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace fs = std::filesystem;

namespace {

const std::string NomFichier = "modele.txt";

using zr8::fuzz::Verifie;

// A program folder whose model list names one model file, made once.
const fs::path& FichierModele()
{
    static const fs::path fichier = [] {
        const fs::path racine = zr8::fuzz::DossierNeuf("fuzz_modeles");
        setenv("ZR8_ROOT", racine.c_str(), 1);
        const fs::path devices = racine / "DEVICES";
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

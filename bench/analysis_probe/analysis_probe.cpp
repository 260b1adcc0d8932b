// analysis_probe: runs the preview slot's acquisition object, fan-out and analysis object in
// settings mode against a camera for a number of seconds, takes the decoded pictures as the
// preview display does, and prints the pictures decoded and handed over per second, the
// analysed size and the process's processor time on one line. The detection switch chosen
// (motion by default) is switched on, so that every picture due is reduced and goes through the
// detection passes; each second a line gives the blobs, the passages and the objects held.
// The passes' files go to a data folder of the probe's own program folder.
//
//   analysis_probe DEVICES MODEL ADDRESS HTTP_PORT RTSP_PORT USER PASSWORD FAMILY SECONDS
//                  [--rtp-base PORT] [--camera NUMBER]
//                  [--detection motion|objects|counting|wrong-way]
//
// The arguments are camera_probe's; --output and --period are not used here.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "passes_sonde.h"
#include "platform/clock.h"
#include "sonde_camera.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_distrib.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"

namespace {

constexpr int64_t PeriodeAffichageMs = 10;

int Usage()
{
    std::fprintf(stderr, "usage: analysis_probe %s [--detection motion|objects|counting|wrong-way]\n",
                 zr8::bench::UsageSonde);
    return 2;
}

// What the preview display does: takes the pending picture and clears its byte.
bool PrendImage(TH_analyse& a)
{
    VerrouCamera verrou(a.IndexCamera);
    return a.ImageDirectePrete.exchange(0) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    zr8::bench::OptionsSonde o;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto detection = ExtraitDetection(arguments);
    if (!detection || !zr8::bench::LitOptionsSonde(arguments, o))
        return Usage();
    zr8::bench::ProgrammeSonde programme(o.devices);
    std::string erreur;
    auto acquisition = programme.Pret() ? zr8::bench::ObjetSonde(o, erreur) : nullptr;
    if (!acquisition) {
        std::fprintf(stderr, "analysis_probe: %s\n", programme.Pret() ? erreur.c_str() : "no program folder");
        return 1;
    }
    if (const char* racine = std::getenv("ZR8_ROOT")) {
        Etat().Dossiers = DossiersDe(racine);
        std::filesystem::create_directories(Etat().Dossiers.RepDonnees);
    }
    ActiveDetection(*acquisition, *detection);
    MoteurAcquisition& moteur = Moteur();
    moteur.ThreadsRecupVideo[0] = acquisition.get();
    moteur.NombreThreadsRecupVideo = 1;
    auto analyse = std::make_unique<TH_analyse>(true, o.numeroCamera, 0, 0);
    auto distrib = std::make_unique<TH_Distrib>(false, true, 0);
    acquisition->Start();

    const int64_t debut = zr8::clock().nowMs();
    const int64_t fin = debut + static_cast<int64_t>(o.secondes * 1000);
    int64_t remises = 0;
    ReleveSonde releve(debut);
    while (zr8::clock().nowMs() < fin) {
        zr8::clock().sleepMs(PeriodeAffichageMs);
        remises += PrendImage(*analyse) ? 1 : 0;
        releve.Releve(*analyse, zr8::clock().nowMs());
    }
    const double secondes = double(zr8::clock().nowMs() - debut) / 1000;
    const int32_t decodees = analyse->NbImagesDecodees;
    const int32_t largeur = analyse->LargeurDetecteur, hauteur = analyse->HauteurDetecteur;
    const int32_t largeurImage = analyse->LargeurImageDirecte, hauteurImage = analyse->HauteurImageDirecte;
    distrib.reset();
    analyse.reset();
    acquisition.reset();
    moteur.ThreadsRecupVideo[0] = nullptr;
    moteur.NombreThreadsRecupVideo = 0;
    std::printf("decoded_per_second=%.2f handed_over_per_second=%.2f picture=%dx%d analysed=%dx%d cpu_seconds=%.3f\n",
                decodees / secondes, double(remises) / secondes, largeurImage, hauteurImage, largeur, hauteur,
                zr8::bench::ProcesseurSecondes());
    return 0;
}

// ana_simplifiee_probe FILE [PORT]: runs the simplified analysis loop in settings mode on an
// H.264 byte-stream file, through the motion-vector program beside this executable (port 9700
// unless given), and prints each new detection grid as 16 lines of 0 and 1, the top first.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/numbers.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"

namespace {

constexpr int32_t Morceau = 16384;
// Bytes pending in the loop below which the next piece of the file is handed on.
constexpr int32_t AttenteMax = 262144;

std::string grille(const Th_ana_simplifiee& ana)
{
    std::string t;
    for (int l = 0; l < CotesGrille; ++l) {
        for (int c = 0; c < CotesGrille; ++c)
            t += ana.GrilleDetection[l * CotesGrille + c].load() ? '1' : '0';
        t += '\n';
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ana_simplifiee_probe FILE [PORT]\n");
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    const std::vector<char> flux((std::istreambuf_iterator<char>(f)), {});
    CreeSemaphores();
    Tables().NbEnregistreurs = 1;
    Tables().ParametresEnregistreurs[0].FixePortDetectionSimplifiee(argc > 2 ? zr8::atol32(argv[2]) : 9700);
    ParametresAcquisition record = ParametresAcquisitionCamera(ParametresCamera{}, 0);
    TH_RecupVideo source(true, &record, 1);
    source.FamilleFlux = FamilleH264;
    source.AnalyseSimplifiee = 1;
    Moteur().NombreThreadsRecupVideo = 1;
    Moteur().ThreadRecupVideoReglage = &source;
    {
        Th_ana_simplifiee ana(true, 1, 0);
        ana.NbGrillesMajorite = 2;
        ana.SeuilActivite = 2;
        std::string derniere = grille(ana);
        int calme = 0;
        for (std::size_t i = 0; i < flux.size() || calme < 200;) {
            if (i < flux.size() && source.LongueurEntree == 0 && ana.TailleTamponTravail < AttenteMax) {
                const int32_t n = int32_t(std::min<std::size_t>(Morceau, flux.size() - i));
                VerrouCamera verrou(0);
                source.TamponEntree.Ajoute(source.LongueurEntree, reinterpret_cast<const uint8_t*>(flux.data() + i), n,
                                           source.CapaciteTampon.load());
                i += std::size_t(n);
                calme = 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::string g = grille(ana);
            if (g != derniere) {
                std::printf("%s\n", g.c_str());
                derniere = g;
                calme = 0;
            } else {
                ++calme;
            }
        }
    }
    Moteur().ThreadRecupVideoReglage = nullptr;
    return 0;
}

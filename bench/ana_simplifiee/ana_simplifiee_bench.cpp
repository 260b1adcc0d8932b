// bench_ana_simplifiee [FILE]: cuts an H.264 byte stream (by default a 1080p clip that ffmpeg
// makes) into access units as the simplified analysis does, times the exchange of each with the
// motion-vector stand-in, and times ffmpeg exporting the motion vectors of the same file.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zozivezo/analysis/decoupe_unites_h264.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"

namespace {

using Horloge = std::chrono::steady_clock;

double secondesDepuis(Horloge::time_point t0)
{
    return std::chrono::duration<double>(Horloge::now() - t0).count();
}

// The access units of the stream, cut from its first usable SPS on.
std::vector<std::vector<uint8_t>> unites(const std::vector<uint8_t>& flux)
{
    std::vector<std::vector<uint8_t>> u;
    const int32_t debut = ChercheDebutSps(flux.data(), int32_t(flux.size()));
    for (std::size_t p = debut < 0 ? flux.size() : std::size_t(debut); p < flux.size();) {
        const uint8_t* d = flux.data() + p;
        const int32_t reste = int32_t(flux.size() - p);
        const int32_t saut = CommenceParSps(d) ? 100 : 10;
        const int32_t c = reste > saut ? ChercheFinUnite(d + saut, reste - saut) : -1;
        if (c < 0)
            break;
        u.emplace_back(d, d + saut + c);
        p += std::size_t(saut + c);
    }
    return u;
}

} // namespace

int main(int argc, char** argv)
{
    std::string fichier = argc > 1 ? argv[1] : "/tmp/zr8_bench_1080p.h264";
    if (argc < 2) {
        const std::string commande = "ffmpeg -v error -y -f lavfi -i testsrc2=s=1920x1080:r=25:d=10 -c:v libx264 -bf 0 "
                                     "-g 25 -x264-params repeat-headers=1 -pix_fmt yuv420p -f h264 " + fichier;
        if (std::system(commande.c_str()) != 0)
            return 1;
    }
    std::ifstream f(fichier, std::ios::binary);
    const std::vector<uint8_t> flux((std::istreambuf_iterator<char>(f)), {});
    const auto liste = unites(flux);
    CreeSemaphores();
    Tables().NbEnregistreurs = 1;
    Tables().ParametresEnregistreurs[0].FixePortDetectionSimplifiee(9711);
    DelaisAnaSimplifiee delais;
    delais.Demarrage = 3600000;
    Th_ana_simplifiee ana(true, 1, 0, delais);
    int32_t globale = 0;
    EchangeVecteursMouvement(&ana, liste.front().data(), int32_t(liste.front().size()), &globale); // starts the program
    const auto t0 = Horloge::now();
    int echecs = 0;
    for (const auto& u : liste)
        echecs += EchangeVecteursMouvement(&ana, u.data(), int32_t(u.size()), &globale) < 0 ? 1 : 0;
    const double nous = secondesDepuis(t0);
    const auto t1 = Horloge::now();
    const std::string ffmpeg = "ffmpeg -v error -flags2 +export_mvs -i " + fichier + " -f null -";
    if (std::system(ffmpeg.c_str()) != 0)
        return 1;
    const double reference = secondesDepuis(t1);
    std::printf("units %zu, failed exchanges %d\n", liste.size(), echecs);
    std::printf("exchange with the stand-in: %.2f ms per unit\n", 1000 * nous / double(liste.size()));
    std::printf("ffmpeg -flags2 +export_mvs: %.2f ms per picture (whole run)\n", 1000 * reference / double(liste.size()));
    std::printf("ratio exchange / ffmpeg: %.2f\n", nous / reference);
    FermeConnexionMV(&ana);
    return 0;
}

// analysis_bench [PICTURES [STREAM]]
// For 720p motion-JPEG, 704 x 576 MPEG-4, 720p and 1080p H.264 streams of ffmpeg's test pattern:
// the analysis loop's time per decoded picture, with its waits at 0, motion detection on and
// every picture analysed and taken by a display (decode, hand-over copy, reduction, detection),
// against ffmpeg -threads 1 decoding the same file to BGR frames (its start taken off), each the
// best of three runs. The loop decodes at least PICTURES pictures of each stream (100 by
// default): the motion-JPEG stream is six times as long, as the loop decodes the third picture
// of its buffer and then empties it (five or six pictures a decode as it is fed here). With
// STREAM (a name of the table) only that stream's loop runs, without ffmpeg: a run to profile.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "temps_ffmpeg.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/boucle_analyse.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/verrous.h"

namespace {

using Octets = std::vector<uint8_t>;

struct Flux {
    const char* nom;
    int32_t famille;
    int largeur, hauteur;
    std::vector<std::string> codec;
    const char* format;
    int parImage; // pictures of the stream for each picture decoded
};

constexpr int32_t Morceau = 65536;        // bytes appended at a time, as the fan-out does
constexpr int32_t RemplissageMax = 262144; // appended while the buffer holds less
constexpr int ToursSansProgres = 50;

Octets Lit(const std::filesystem::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(in), {});
}

struct Mesure {
    int images = 0;
    double secondes = 0;
};

// One run of the loop over the whole stream.
Mesure Boucle(const Flux& flux, const Octets& octets)
{
    ParametresAcquisition record;
    record.FamilleFlux = flux.famille;
    record.ModeReglage = 1;
    auto objet = std::make_unique<TH_RecupVideo>(true, &record, 1);
    objet->FamilleFlux = flux.famille;
    objet->DetectionMouvement = 1;
    Moteur().ThreadsRecupVideo[0] = objet.get();
    Moteur().NombreThreadsRecupVideo = 1;
    ReglagesBoucleAnalyse r;
    r.AttenteDemarrage = r.AttenteTour = r.AttenteApresMjpeg = r.DebutH264Ignore = 0;
    r.Intervalle = r.IntervalleAvancee = 0;
    auto analyse = std::make_unique<TH_analyse>(true, 1, 0, 0, r, true);
    BoucleAnalyse boucle(*analyse);
    boucle.Demarre();
    std::size_t position = 0;
    int sansProgres = 0;
    const auto debut = std::chrono::steady_clock::now();
    auto fin = debut; // when the last picture was decoded: the idle turns at the end are not counted
    while (sansProgres < ToursSansProgres) {
        {
            VerrouCamera verrou(0);
            while (position < octets.size() && objet->LongueurAnalyse < RemplissageMax) {
                const int32_t n = int32_t(std::min<std::size_t>(Morceau, octets.size() - position));
                objet->TamponAnalyse.Ajoute(objet->LongueurAnalyse, octets.data() + position, n, CapaciteAnalyseReglage);
                position += std::size_t(n);
            }
            analyse->ImageDirectePrete = 0;
        }
        const int32_t avant = analyse->NbImagesDecodees;
        boucle.Tour();
        if (analyse->NbImagesDecodees != avant)
            fin = std::chrono::steady_clock::now();
        sansProgres = analyse->NbImagesDecodees == avant && position >= octets.size() ? sansProgres + 1 : 0;
    }
    Mesure m{analyse->NbImagesDecodees, std::chrono::duration<double>(fin - debut).count()};
    analyse.reset();
    Moteur().ThreadsRecupVideo[0] = nullptr;
    Moteur().NombreThreadsRecupVideo = 0;
    return m;
}

// The stream of f with images decoded pictures; empty when ffmpeg failed.
Octets Fabrique(const Flux& f, const std::filesystem::path& fichier, int images)
{
    std::vector<std::string> arguments{"-v", "error", "-y", "-f", "lavfi", "-i",
                                       "testsrc2=size=" + std::to_string(f.largeur) + "x" + std::to_string(f.hauteur) + ":rate=25",
                                       "-frames:v", std::to_string(images * f.parImage)};
    arguments.insert(arguments.end(), f.codec.begin(), f.codec.end());
    arguments.insert(arguments.end(), {"-f", f.format, fichier.string()});
    if (!zr8::bench::Lance("ffmpeg", arguments))
        return {};
    return Lit(fichier);
}

} // namespace

int main(int argc, char** argv)
{
    const int images = argc > 1 ? std::max(10, std::atoi(argv[1])) : 100;
    const std::string seul = argc > 2 ? argv[2] : "";
    char modele[] = "/tmp/analysis_bench.XXXXXX";
    if (!::mkdtemp(modele))
        return 1;
    const std::filesystem::path dossier(modele);
    ::setenv("ZR8_ROOT", dossier.c_str(), 1);
    ::setenv("ZR8_RUNTIME_DIR", (dossier / "run").c_str(), 1);
    CreeSemaphores();
    const Flux tous[] = {
        {"mjpeg_720p", FamilleMjpeg, 1280, 720, {"-c:v", "mjpeg", "-q:v", "5"}, "mjpeg", 6},
        {"mpeg4_704x576", FamilleMpeg4, 704, 576, {"-c:v", "mpeg4", "-g", "25", "-q:v", "5"}, "m4v", 1},
        {"h264_720p", FamilleH264, 1280, 720, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264", 1},
        {"h264_1080p", FamilleH264, 1920, 1080, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264", 1},
    };
    std::printf("%-14s %8s %12s %14s %8s\n", "stream", "pictures", "ours_ms/pic", "ffmpeg_ms/pic", "ratio");
    for (const Flux& f : tous) {
        if (!seul.empty() && seul != f.nom)
            continue;
        const auto fichier = dossier / f.nom;
        const Octets octets = Fabrique(f, fichier, images);
        if (octets.empty()) {
            std::fprintf(stderr, "analysis_bench: ffmpeg could not make %s\n", f.nom);
            continue;
        }
        Mesure meilleure{0, 1e9};
        for (int i = 0; i < zr8::bench::Essais(); ++i) {
            const Mesure m = Boucle(f, octets);
            if (m.secondes < meilleure.secondes)
                meilleure = m;
        }
        const int total = images * f.parImage;
        const double ffmpeg =
            seul.empty() ? (zr8::bench::TempsFfmpeg(fichier, 0) - zr8::bench::TempsFfmpeg(fichier, 1)) / (total - 1) : 0;
        const double nous = meilleure.images > 0 ? meilleure.secondes / meilleure.images : 0;
        std::printf("%-14s %8d %12.3f %14.3f %8.2f\n", f.nom, meilleure.images, nous * 1000, ffmpeg * 1000,
                    ffmpeg > 0 ? nous / ffmpeg : 0);
    }
    std::error_code ignore;
    std::filesystem::remove_all(dossier, ignore);
    return 0;
}

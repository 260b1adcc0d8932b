// Time per picture of one detector channel at 352x288, 320x180, 640x360 and 1280x720, on a
// test clip with moving parts and sensor noise made by ffmpeg; with OpenCV installed, the same
// steps in OpenCV (one thread) in the same run, and the ratio of the two (goal: at most 1.0).
// Without OpenCV the run says plainly that the baseline, and so the ratios, are missing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "tests/support/motion/clip_bmp.h"
#include "libs/motion/reglages_detection.h"
#include "libs/motion/zelvideo.h"
#include "support/temp_folder.h"

#ifdef ZR8_BENCH_OPENCV
#include <opencv2/core.hpp>

#include "base_opencv.h"
#endif

namespace {

using zr8::test::ImageBmp;

constexpr int NbImages = 16;
constexpr int32_t Sensibilite = 50;
constexpr int32_t Seuil = 30;

struct Taille {
    int largeur;
    int hauteur;
    std::string nom() const { return std::to_string(largeur) + "x" + std::to_string(hauteur); }
};

std::vector<ImageBmp> Clip(const Taille& t)
{
    zr8::test::TempFolder dossier;
    return zr8::test::ImagesClip({"-f", "lavfi", "-i",
                                  "testsrc2=size=" + t.nom() + ":rate=25,noise=alls=12:allf=t"},
                                 t.largeur, t.hauteur, NbImages, dossier.path());
}

void Detecteur(benchmark::State& etat, Taille t, const std::vector<ImageBmp>* images)
{
    ZELVIDEO_InitVideo(0, t.hauteur, t.largeur);
    std::vector<ImageBmp> copies = *images; // flag 0 leaves them as they are
    int32_t nombre = 0, x[10], y[10];
    std::size_t i = 0;
    for (auto _ : etat) {
        ImageBmp& image = copies[i++ % copies.size()];
        ZELVIDEO_NouvelleImage(0, Sensibilite, image.data(), static_cast<int32_t>(image.size()), &nombre, x, y, 0, Seuil,
                               nullptr);
        benchmark::DoNotOptimize(nombre);
    }
    ZELVIDEO_ResetVideo(0);
}

#ifdef ZR8_BENCH_OPENCV
void OpenCv(benchmark::State& etat, Taille t, const std::vector<ImageBmp>* images)
{
    zr8::bench::BaseOpenCv base(t.hauteur, t.largeur);
    std::size_t i = 0;
    for (auto _ : etat) {
        const ImageBmp& image = (*images)[i++ % images->size()];
        benchmark::DoNotOptimize(
            base.Analyse(image.data() + 54, zr8::motion::SeuilGris(Sensibilite), zr8::motion::AireMinimale(Seuil)));
    }
}
#endif

// Prints the usual table and keeps each benchmark's time (the median when repeated), for the
// ratios at the end.
class Rapport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                temps[r.run_name.str()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> temps;
};

#ifndef ZR8_BENCH_OPENCV
// Said before and after the table, so that it is seen whichever end the reader looks at.
constexpr const char* BaseAbsente =
    "bench_motion: baseline missing: OpenCV's image processing was not found when the build was "
    "configured, so the detector is timed alone and no ratio is printed. To get it: "
    "bash bench/motion/install-opencv, then cmake -S . -B build and "
    "cmake --build build --target bench_motion.\n";
#endif

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
#ifdef ZR8_BENCH_OPENCV
    cv::setNumThreads(1); // one analysis thread a camera
#endif
    const std::vector<Taille> tailles = {{352, 288}, {320, 180}, {640, 360}, {1280, 720}};
    std::map<std::string, std::vector<ImageBmp>> clips;
    for (const Taille& t : tailles) {
        clips[t.nom()] = Clip(t);
        if (clips[t.nom()].size() != NbImages) {
            std::fprintf(stderr, "bench_motion: ffmpeg could not make the %s clip\n", t.nom().c_str());
            return 1;
        }
        benchmark::RegisterBenchmark(("detecteur/" + t.nom()).c_str(), Detecteur, t, &clips[t.nom()]);
#ifdef ZR8_BENCH_OPENCV
        benchmark::RegisterBenchmark(("opencv/" + t.nom()).c_str(), OpenCv, t, &clips[t.nom()]);
#endif
    }
#ifndef ZR8_BENCH_OPENCV
    std::printf("%s", BaseAbsente);
#endif
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
#ifndef ZR8_BENCH_OPENCV
    std::printf("%s", BaseAbsente);
#endif
    for (const Taille& t : tailles) {
        const auto d = rapport.temps.find("detecteur/" + t.nom());
        const auto o = rapport.temps.find("opencv/" + t.nom());
        if (d != rapport.temps.end() && o != rapport.temps.end())
            std::printf("ratio detecteur / opencv %s: %.2f\n", t.nom().c_str(), d->second / o->second);
    }
    benchmark::Shutdown();
    return 0;
}

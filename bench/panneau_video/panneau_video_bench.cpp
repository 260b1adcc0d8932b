// One video panel fed a 1080p25 camera-like H.264 stream as fast as it takes it, painted at
// 480 x 270 and at 405 x 201 (a pane of the 16-pane mosaic on a 1920 x 1080 screen: an odd width)
// on Qt's offscreen platform: processor time per picture of the panel (decode, conversion,
// painting) against ffmpeg -threads 1 -f null on the same file, best of a few runs.
#include <sys/resource.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include "flux_bench.h"
#include "temps_ffmpeg.h"
#include "viewer/panes/panneau/qj_directx2.h"

using namespace codec_test;

namespace {

double TempsProcessus()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double TempsEnfants()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    const auto s = [](const timeval& v) { return double(v.tv_sec) + double(v.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

std::vector<Octets> Images(const std::filesystem::path& flux)
{
    const Octets octets = Lit(flux);
    const auto sondees = ImagesSondees(flux);
    std::vector<Octets> images;
    for (std::size_t i = 0; i < sondees.size(); ++i) {
        const auto fin = i + 1 < sondees.size() ? static_cast<std::size_t>(sondees[i + 1].position) : octets.size();
        images.emplace_back(octets.begin() + sondees[i].position, octets.begin() + static_cast<std::ptrdiff_t>(fin));
    }
    return images;
}

double TempsPanneau(const std::vector<Octets>& images, QSize taille)
{
    TQJDirectX2 panneau;
    panneau.resize(taille);
    panneau.show();
    panneau.CreateGraph();
    panneau.ConstruitGraph(ModeH264);
    panneau.Play();
    panneau.AspectRatio(true);
    QApplication::processEvents();
    const double debut = TempsProcessus();
    for (const auto& image : images) {
        const auto longueur = static_cast<int32_t>(image.size());
        panneau.SetPointeur(image.data(), &longueur);
        QApplication::processEvents();
    }
    return TempsProcessus() - debut;
}

double TempsFfmpegNull(const std::filesystem::path& flux)
{
    const double debut = TempsEnfants();
    zr8::bench::Lance("ffmpeg", {"-v", "error", "-threads", "1", "-i", flux.string(), "-f", "null", "-"});
    return TempsEnfants() - debut;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto flux = FluxH264_1080p();
    const auto images = flux.empty() ? std::vector<Octets>{} : Images(flux);
    if (images.empty()) {
        std::fprintf(stderr, "no stream (ffmpeg or ffprobe failed)\n");
        return 1;
    }
    const std::array<QSize, 2> tailles{QSize(480, 270), QSize(405, 201)};
    std::array<double, 2> panneau{1e9, 1e9};
    double ffmpeg = 1e9;
    for (int i = 0; i < zr8::bench::Essais(); ++i) {
        for (std::size_t t = 0; t < tailles.size(); ++t)
            panneau[t] = std::min(panneau[t], TempsPanneau(images, tailles[t]));
        ffmpeg = std::min(ffmpeg, TempsFfmpegNull(flux));
    }
    const double n = double(images.size());
    std::printf("%zu pictures 1920x1080 H.264\n", images.size());
    std::printf("ffmpeg          %.2f ms CPU a picture (-threads 1 -f null)\n", ffmpeg * 1000 / n);
    for (std::size_t t = 0; t < tailles.size(); ++t)
        std::printf("panel %dx%d %.2f ms CPU a picture, ratio %.2f\n", tailles[t].width(), tailles[t].height(),
                    panneau[t] * 1000 / n, panneau[t] / ffmpeg);
    return 0;
}

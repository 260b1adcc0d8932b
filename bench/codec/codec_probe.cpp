// codec_probe FILE [--bmp OUT] [--compare]
// Decodes an H.264 (.h264, .264), MPEG-4 (.m4v) or motion-JPEG (.mjpeg, .mjpg) elementary
// stream through the codec layer's entry points, picture by picture as the programs do, prints
// the pictures and the bytes used against the file size, and writes the last picture as a BMP.
// --compare times ffmpeg (H.264, MPEG-4: one thread, BGR frames) or djpeg -fast (each JPEG) on
// the same pictures in the same run and prints the ratio of our time to theirs (the programs'
// start taken off: ffmpeg's run on one picture, djpeg's runs on a tiny picture; each time the
// best of three runs).
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/taille_image.h"
#include "libs/codec/zel_h264.h"
#include "libs/codec/zel_mp4.h"
#include "platform/process.h"
#include "temps_ffmpeg.h"
#include "zozivezo/analysis/decode_mjpeg.h"

using zr8::bench::Essais;
using zr8::bench::Lance;
using zr8::bench::TempsFfmpeg;

namespace {

using Horloge = std::chrono::steady_clock;
enum class Genre { H264, Mpeg4, Mjpeg };

struct Bilan {
    int images = 0;
    std::size_t utilises = 0;
    int32_t taille = 0; // of the last picture written
    double secondes = 0;
};

Genre GenreDe(const std::filesystem::path& fichier)
{
    const std::string ext = fichier.extension().string();
    if (ext == ".m4v")
        return Genre::Mpeg4;
    if (ext == ".mjpeg" || ext == ".mjpg")
        return Genre::Mjpeg;
    return Genre::H264;
}

int32_t DecodeUne(Genre genre, const uint8_t* d, int32_t n, uint8_t* image, int32_t& taille, int32_t& utilises,
                  bool entiere)
{
    int32_t l = 0, h = 0;
    if (genre == Genre::H264)
        return ZELH264_DecodePaquet(0, d, n, image, &taille, &utilises, 0, &h, &l, entiere);
    if (genre == Genre::Mpeg4) {
        uint8_t cle = 0;
        return ZELMP4_DEC_GetFrame(0, d, n, image, &taille, 0, &utilises, &cle, &l, &h, entiere);
    }
    const auto jpeg = TrouveJpeg(d, std::size_t(n), 1);
    if (!jpeg)
        return -1;
    utilises = int32_t(jpeg->fin + 2);
    FormatJpeg format;
    format.bmp = format.rapide = true;
    if (DecodeJpegDans(d + jpeg->debut, jpeg->fin + 2 - jpeg->debut, format, image + TailleEnteteBmp,
                       TailleImageMax - TailleEnteteBmp, l, h) != ResultatJpeg::Decode)
        return -1;
    EcritEnteteBmp(image, h, l);
    taille = TailleImageBmp(l, h);
    return 0;
}

Bilan DecodeFichier(Genre genre, const std::vector<uint8_t>& flux, std::vector<uint8_t>& image)
{
    Bilan b;
    if (genre == Genre::H264)
        ZELH264_InitDecodeur(0);
    else if (genre == Genre::Mpeg4)
        ZELMP4_DEC_Init(0);
    const auto debut = Horloge::now();
    bool entiere = false;
    while (b.utilises < flux.size()) {
        int32_t taille = 0, utilises = 0;
        const auto reste = int32_t(std::min<std::size_t>(flux.size() - b.utilises, OctetsEntreeMax));
        const int32_t r = DecodeUne(genre, flux.data() + b.utilises, reste, image.data(), taille, utilises, entiere);
        if (utilises <= 0) {
            if (entiere || genre == Genre::Mjpeg)
                break;
            entiere = true; // the last picture ends with the file
            continue;
        }
        b.utilises += std::size_t(utilises);
        if (r == 0 && taille > 0) {
            ++b.images;
            b.taille = taille;
        }
    }
    b.secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
    ZELH264_FermeDecodeur(0);
    ZEVED4_ADE_Reziriv(0);
    return b;
}

// Seconds ffmpeg or djpeg -fast takes on the same pictures; ffmpeg's start and first picture
// (a run on one picture) are taken off, and ours scaled to the pictures left.
double TempsReference(Genre genre, const std::filesystem::path& fichier, const std::vector<uint8_t>& flux,
                      int images)
{
    if (genre != Genre::Mjpeg)
        return (TempsFfmpeg(fichier, 0) - TempsFfmpeg(fichier, 1)) * images / std::max(1, images - 1);
    const auto dossier = std::filesystem::temp_directory_path() / ("codec_probe_" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    std::vector<std::filesystem::path> jpegs;
    for (std::size_t pos = 0;;) {
        const auto jpeg = TrouveJpeg(flux.data() + pos, flux.size() - pos, 1);
        if (!jpeg)
            break;
        jpegs.push_back(dossier / (std::to_string(jpegs.size()) + ".jpg"));
        std::ofstream(jpegs.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(flux.data() + pos + jpeg->debut), long(jpeg->fin + 2 - jpeg->debut));
        pos += jpeg->fin + 2;
    }
    // djpeg's start: the same number of runs on an 8 x 8 picture, taken off.
    const std::vector<uint8_t> gris(8 * 8 * 3, 128);
    const auto minuscule = EncodeJpegPixels(gris.data(), 8, 8, FormatJpeg{});
    const auto fichierMinuscule = dossier / "minuscule.jpg";
    std::ofstream(fichierMinuscule, std::ios::binary)
        .write(reinterpret_cast<const char*>(minuscule->data()), long(minuscule->size()));
    auto temps = [](const std::vector<std::filesystem::path>& fichiers) {
        double meilleur = 1e9;
        for (int i = 0; i < Essais(); ++i) {
            const auto debut = Horloge::now();
            for (const auto& f : fichiers)
                Lance("djpeg", {"-fast", "-ppm", "-outfile", "/dev/null", f.string()});
            meilleur = std::min(meilleur, std::chrono::duration<double>(Horloge::now() - debut).count());
        }
        return meilleur;
    };
    const double s = temps(jpegs) - temps(std::vector(jpegs.size(), fichierMinuscule));
    std::filesystem::remove_all(dossier);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: codec_probe FILE [--bmp OUT] [--compare]\n");
        return 2;
    }
    const std::filesystem::path fichier = argv[1];
    std::filesystem::path bmp = fichier.string() + ".bmp";
    bool comparer = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bmp") == 0 && i + 1 < argc)
            bmp = argv[++i];
        else if (std::strcmp(argv[i], "--compare") == 0)
            comparer = true;
    }
    std::ifstream f(fichier, std::ios::binary);
    const std::vector<uint8_t> flux{std::istreambuf_iterator<char>(f), {}};
    if (flux.empty()) {
        std::fprintf(stderr, "cannot read %s\n", fichier.c_str());
        return 1;
    }
    const Genre genre = GenreDe(fichier);
    std::vector<uint8_t> image(TailleImageMax);
    Bilan b = DecodeFichier(genre, flux, image);
    for (int i = 1; comparer && i < Essais(); ++i)
        b.secondes = std::min(b.secondes, DecodeFichier(genre, flux, image).secondes);
    std::printf("pictures %d, bytes used %zu of %zu\n", b.images, b.utilises, flux.size());
    if (b.taille > 0) {
        std::ofstream(bmp, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), b.taille);
        std::printf("last picture: %s (%d bytes)\n", bmp.c_str(), b.taille);
    }
    if (comparer && b.images > 0) {
        const double eux = TempsReference(genre, fichier, flux, b.images);
        std::printf("ours %.3f ms a picture, %s %.3f ms a picture, ratio %.2f\n", 1000 * b.secondes / b.images,
                    genre == Genre::Mjpeg ? "djpeg -fast" : "ffmpeg", 1000 * eux / b.images, b.secondes / eux);
    }
    return b.images > 0 ? 0 : 1;
}

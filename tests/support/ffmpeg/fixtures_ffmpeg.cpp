/*
 * Makes test streams and reference pictures with the ffmpeg programs and measures decoded pictures
 * against them. Encoding and decoding go through Ffmpeg, which hands LanceFfmpeg to the cache,
 * while ffprobe is run directly each time. A typical path is EncodeMire, then ImagesFfmpeg on the
 * stream, then ImageLaPlusProche to find the frame a BMP picture matches. TamponGarde stands
 * apart, as a buffer that catches writes past its end.
 */
#include "fixtures_ffmpeg.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "cache_ffmpeg.h"
#include "libs/codec/entete_bmp.h"
#include "platform/process.h"

namespace codec_test {

namespace {

// Runs one of ffmpeg's programs and waits for it; true on exit 0.
bool Lance(const char* nom, const std::vector<std::string>& debut, const std::vector<std::string>& arguments)
{
    const auto programme = zr8::findProgram(nom);
    if (!programme)
        return false;
    std::vector<std::string> tout = debut;
    tout.insert(tout.end(), arguments.begin(), arguments.end());
    zr8::ChildProgram fils(*programme, tout);
    if (!fils.started())
        return false;
    int statut = 0;
    if (waitpid(fils.pid(), &statut, 0) != fils.pid())
        return false;
    // A child ended by a signal has no exit status and counts as a failure.
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

// The build tree's cache of ffmpeg's outputs, a folder per ffmpeg program file: another ffmpeg
// starts afresh.
std::filesystem::path DossierCacheFfmpeg()
{
    std::error_code ec;
    std::string programme = "ffmpeg";
    if (const auto chemin = zr8::findProgram("ffmpeg")) {
        // Size and modification time tell one ffmpeg from another without running it; with the
        // error code, a failed query does not throw.
        programme += "-" + std::to_string(std::filesystem::file_size(*chemin, ec));
        programme += "-" + std::to_string(std::filesystem::last_write_time(*chemin, ec).time_since_epoch().count());
    }
    return std::filesystem::path(ZR8_TEST_BIN_DIR).parent_path() / "test_cache" / programme;
}

// The launcher given to the cache. With "-y" ffmpeg overwrites an existing output instead of
// asking.
bool LanceFfmpeg(const std::vector<std::string>& arguments)
{
    return Lance("ffmpeg", {"-hide_banner", "-v", "error", "-y"}, arguments);
}

} // namespace

bool Ffmpeg(const std::vector<std::string>& arguments)
{
    // Worked out once per process, at the first call.
    static const std::filesystem::path cache = DossierCacheFfmpeg();
    return FfmpegEnCache(arguments, cache, LanceFfmpeg);
}

bool FfmpegUneFois(const std::vector<std::string>& arguments, const std::filesystem::path& fichier)
{
    // No key is computed: the file's name alone decides, so a caller that changes the arguments
    // must change the name too.
    return FichierUneFois(arguments, fichier, LanceFfmpeg);
}

std::vector<ImageSondee> ImagesSondees(const std::filesystem::path& flux)
{
    // Written beside the stream, whose folder must therefore be writable.
    const auto csv = flux.string() + ".images.csv";
    if (!Lance("ffprobe", {"-hide_banner", "-v", "error"},
               {"-show_frames", "-show_entries", "frame=key_frame,pkt_pos,pict_type", "-of", "csv=p=0", "-o", csv,
                flux.string()}))
        return {};
    std::vector<ImageSondee> images;
    std::ifstream f(csv);
    std::string ligne;
    while (std::getline(f, ligne)) {
        ImageSondee image;
        char virgule1 = 0, virgule2 = 0;
        std::istringstream champs(ligne);
        // A line "1,48,I" gives a key picture at byte 48 of type I. A line whose position is not a
        // number fails to parse and is dropped.
        if (champs >> image.cle >> virgule1 >> image.position >> virgule2 >> image.type)
            images.push_back(image);
    }
    // ffprobe lists frames in presentation order, where a B picture comes before the later
    // reference it needs; byte positions give the decoding order back.
    std::sort(images.begin(), images.end(),
              [](const ImageSondee& a, const ImageSondee& b) { return a.position < b.position; });
    return images;
}

bool EncodeMire(const std::filesystem::path& sortie, int largeur, int hauteur, int images,
                const std::vector<std::string>& codec, const std::string& format)
{
    std::vector<std::string> arguments{"-f", "lavfi", "-i",
                                       "testsrc2=size=" + std::to_string(largeur) + "x" + std::to_string(hauteur) +
                                           ":rate=25",
                                       "-frames:v", std::to_string(images)};
    // Placed after the input, so ffmpeg takes them as options of the output.
    arguments.insert(arguments.end(), codec.begin(), codec.end());
    arguments.insert(arguments.end(), {"-f", format, sortie.string()});
    return Ffmpeg(arguments);
}

Octets ImagesFfmpeg(const std::filesystem::path& flux)
{
    const auto brut = flux.string() + ".bgr";
    // "-threads" stands before "-i" and so applies to the decoder.
    if (!Ffmpeg({"-threads", "1", "-i", flux.string(), "-pix_fmt", "bgr24", "-f", "rawvideo", brut}))
        return {};
    return Lit(brut);
}

Octets Lit(const std::filesystem::path& fichier)
{
    // A file that cannot be opened gives an empty result, the same as an empty file.
    std::ifstream f(fichier, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), {});
}

double Psnr(const uint8_t* bmp, const uint8_t* trameFfmpeg, int largeur, int hauteur)
{
    const std::size_t ligne = static_cast<std::size_t>(largeur) * 3;
    double somme = 0;
    for (int y = 0; y < hauteur; ++y) {
        // The BMP's last stored row is the top one, so row 0 of ffmpeg's frame is compared with
        // stored row hauteur - 1. Rows are taken as largeur * 3 bytes, without padding, on both
        // sides.
        const uint8_t* nous = bmp + TailleEnteteBmp + (hauteur - 1 - y) * ligne;
        const uint8_t* eux = trameFfmpeg + y * ligne;
        for (std::size_t i = 0; i < ligne; ++i) {
            const double e = double(nous[i]) - double(eux[i]);
            somme += e * e;
        }
    }
    // Equal pictures would divide by zero below.
    if (somme == 0)
        return std::numeric_limits<double>::infinity();
    // The mean is over bytes, not pixels: a difference of 1 in every byte gives an error of 1 and
    // about 48.1 dB.
    const double mse = somme / (static_cast<double>(ligne) * hauteur);
    return 10 * std::log10(255.0 * 255.0 / mse);
}

ImageProche ImageLaPlusProche(const uint8_t* bmp, const Octets& trames, int largeur, int hauteur)
{
    const std::size_t trame = static_cast<std::size_t>(largeur) * hauteur * 3;
    ImageProche proche;
    // An incomplete frame at the end is ignored, and a zero size skips the loop. The first frame
    // is taken whatever its PSNR; after that only a strictly better one replaces it, so the
    // earliest of equals wins.
    for (std::size_t i = 0; trame > 0 && (i + 1) * trame <= trames.size(); ++i)
        if (const double p = Psnr(bmp, trames.data() + i * trame, largeur, hauteur); proche.indice < 0 || p > proche.psnr) {
            proche.indice = static_cast<int>(i);
            proche.psnr = p;
        }
    return proche;
}

TamponGarde::TamponGarde(std::size_t taille)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 9216 bytes take 12288, and the guard page
    // makes 16384.
    const std::size_t pages = (taille + page - 1) / page * page;
    total_ = pages + page;
    void* p = mmap(nullptr, total_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // data() then stays null, which a caller can test.
    if (p == MAP_FAILED)
        return;
    base_ = static_cast<uint8_t*>(p);
    mprotect(base_ + pages, page, PROT_NONE);
    // The buffer is pushed against the guard page, so its start is generally not page-aligned:
    // 12288 - 9216 = 3072 in the example above.
    debut_ = base_ + pages - taille;
}

TamponGarde::~TamponGarde()
{
    if (base_)
        munmap(base_, total_);
}

} // namespace codec_test

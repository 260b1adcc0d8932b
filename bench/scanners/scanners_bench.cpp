// scanners_bench
// 1. The picture scanners in MB/s over 100 MB of camera-like H.264 and MPEG-4 (a 720p stream
//    repeated), cut picture by picture as the decode thread cuts them, against libavcodec's
//    parser (av_parser_parse2) and a memchr count of the 01 bytes over the same bytes.
// 2. Apart, the worst cases: buffers dense with start candidates that yield no picture, with
//    the plain byte-by-byte walk on a smaller buffer for comparison.
// 3. ZELH264_DecodePaquet with display flag 1 (no colour conversion), picture by picture, on a
//    1080p stream against ffmpeg -threads 1 -f null on the same file in the same run (ffmpeg's
//    start, timed on one picture, taken off). Every time is the best of three runs.
// ZR8_BENCH_SHORT=1 (the smoke run): 8 MB instead of 100, 1 MB worst cases, one run of each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "flux_bench.h"
#include "temps_ffmpeg.h"
#include "libs/codec/decodeurs_visualisateur.h"
#include "libs/codec/taille_image.h"
#include "libs/codec/cherche_paquets.h"
#include "tests/support/paquets/oracle_paquets.h"

using namespace codec_test;

namespace {

// The shift turns MiB into bytes: 100 << 20 is 104,857,600.
const std::size_t Cible = (zr8::bench::Courte() ? 8u : 100u) << 20;
const std::size_t PireTaille = (zr8::bench::Courte() ? 1u : 16u) << 20;

double Meilleur(const std::function<void()>& f)
{
    // Larger than any real duration, so the first run replaces it. Keeping the minimum discards
    // runs slowed by other work on the machine.
    double meilleur = 1e300;
    for (int i = 0; i < zr8::bench::Essais(); ++i) {
        const auto debut = std::chrono::steady_clock::now();
        f();
        meilleur = std::min(meilleur, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    return meilleur;
}

// Appends whole copies until the size is reached, so the result may exceed it: a 3 MB stream
// repeated to 8 MB gives 9 MB. The stream must not be empty or the loop would never end; Debits
// returns early in that case.
Octets Repete(const Octets& flux, std::size_t taille)
{
    Octets sortie;
    // Room for the overshoot of the last copy, so no insertion reallocates.
    sortie.reserve(taille + flux.size());
    while (sortie.size() < taille)
        sortie.insert(sortie.end(), flux.begin(), flux.end());
    return sortie;
}

using Scanner = int32_t (*)(const uint8_t*, int32_t, int32_t*);
// Adapts the H.264 search to the common Scanner signature, with key-only off; the extra output
// flag is dropped.
int32_t H264(const uint8_t* d, int32_t n, int32_t* fin)
{
    bool suivante = false;
    return CherchePaquetH264(d, n, false, fin, &suivante);
}
int32_t Mp4(const uint8_t* d, int32_t n, int32_t* fin) { return CherchePaquetMP4(d, n, false, fin); }

// Pictures cut by walking the buffer as the decode thread does.
std::size_t Coupe(const Octets& o, Scanner scanner)
{
    // The end that the scanner reports is relative to the pointer it was given, so it is added to
    // the position. Only a negative answer ends the walk, which therefore relies on each picture
    // found having an end above 0.
    std::size_t pos = 0, images = 0;
    for (;;) {
        int32_t fin = 0;
        if (scanner(o.data() + pos, int32_t(o.size() - pos), &fin) < 0)
            return images;
        ++images;
        pos += std::size_t(fin);
    }
}

std::size_t Parse(const Octets& o, AVCodecID codec)
{
    AVCodecParserContext* parseur = av_parser_init(codec);
    AVCodecContext* contexte = avcodec_alloc_context3(nullptr);
    std::size_t pos = 0, paquets = 0;
    while (pos < o.size()) {
        uint8_t* sortie = nullptr;
        int taille = 0;
        // The parser takes at most 1 MiB per call and returns how many bytes it used; the next
        // call resumes there. A positive size means that this call completed a packet. No empty
        // flushing call follows the last byte, so a picture the parser still holds is not counted.
        const int pris = av_parser_parse2(parseur, contexte, &sortie, &taille, o.data() + pos,
                                          int(std::min<std::size_t>(o.size() - pos, 1 << 20)), AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        pos += std::size_t(pris);
        paquets += taille > 0;
    }
    av_parser_close(parseur);
    avcodec_free_context(&contexte);
    return paquets;
}

std::size_t Memchr(const Octets& o)
{
    std::size_t compte = 0;
    // The length is recomputed from the current position to the end. After a match on the last
    // byte it is 0, memchr returns null and the loop stops.
    for (const uint8_t* p = o.data(); (p = static_cast<const uint8_t*>(std::memchr(p, 1, std::size_t(o.data() + o.size() - p))));
         ++p)
        ++compte;
    return compte;
}

// MB here means 1,048,576 bytes, the same unit as the sizes printed beside it.
double MoParSeconde(std::size_t octets, double secondes) { return double(octets) / 1048576.0 / secondes; }

void Debits(const char* nom, const Octets& camera, Scanner scanner, AVCodecID codec)
{
    if (camera.empty()) {
        std::printf("%s: ffmpeg could not make the stream\n", nom);
        return;
    }
    // All three measurements walk this same buffer, so their times can be divided directly.
    const Octets o = Repete(camera, Cible);
    std::size_t images = 0, paquets = 0, uns = 0;
    // The counts leave the lambdas and are printed, which also keeps the measured work from being
    // optimised away.
    const double ts = Meilleur([&] { images = Coupe(o, scanner); });
    const double tp = Meilleur([&] { paquets = Parse(o, codec); });
    const double tm = Meilleur([&] { uns = Memchr(o); });
    // The ratios divide the other's time by the scanner's, so they are speed ratios: 2 s for the
    // parser against 0.5 s for the scanner prints 4.0.
    std::printf("%s, %.0f MB: scanner %.0f MB/s (%zu pictures), av_parser_parse2 %.0f MB/s (%zu packets), "
                "memchr %.0f MB/s (%zu bytes 01)\n  scanner / parser %.1f, scanner / memchr %.2f\n",
                nom, double(o.size()) / 1048576.0, MoParSeconde(o.size(), ts), images, MoParSeconde(o.size(), tp),
                paquets, MoParSeconde(o.size(), tm), uns, tp / ts, tm / ts);
}

Octets Motif(std::initializer_list<uint8_t> motif, std::size_t taille)
{
    return Repete(Octets(motif), taille);
}

void PireCas(const char* nom, std::initializer_list<uint8_t> motif, Scanner rapide, Scanner simple)
{
    // The byte-by-byte walk is timed only on the 64 KB buffer, where its cost on dense candidates
    // stays bearable. A four-byte pattern is repeated 16,384 times there.
    const Octets grand = Motif(motif, PireTaille), petit = Motif(motif, 64u << 10);
    int32_t fin = 0;
    // The search result is ignored: these patterns are meant to yield no picture, so one call has
    // to go through the buffer.
    const double tr = Meilleur([&] { rapide(grand.data(), int32_t(grand.size()), &fin); });
    const double tp = Meilleur([&] { rapide(petit.data(), int32_t(petit.size()), &fin); });
    const double to = Meilleur([&] { simple(petit.data(), int32_t(petit.size()), &fin); });
    std::printf("worst case %s: scanner %.0f MB/s on %zu MB; on 64 KB scanner %.3f ms, byte-by-byte walk %.1f ms\n",
                nom, MoParSeconde(grand.size(), tr), grand.size() >> 20, tp * 1e3, to * 1e3);
}

// Key-only is on: byte 41 has NAL type 1, a slice of a non-IDR picture, so a buffer of these
// offers many start codes and no key picture.
int32_t H264CleSeulement(const uint8_t* d, int32_t n, int32_t* fin)
{
    bool s = false;
    return CherchePaquetH264(d, n, true, fin, &s);
}
// The reference walk with the same arguments, so both timings answer the same question.
int32_t OracleH264CleSeulement(const uint8_t* d, int32_t n, int32_t* fin)
{
    bool s = false;
    return oracle::CherchePaquetH264(d, n, true, fin, &s);
}
int32_t Mp4Cle(const uint8_t* d, int32_t n, int32_t* fin) { return CherchePaquetMP4(d, n, true, fin); }
int32_t OracleMp4Cle(const uint8_t* d, int32_t n, int32_t* fin) { return oracle::CherchePaquetMP4(d, n, true, fin); }

void Decodage()
{
    const auto fichier = FluxH264_1080p();
    if (fichier.empty()) {
        std::printf("decode: ffmpeg could not make the 1080p stream\n");
        return;
    }
    const Octets flux = Lit(fichier);
    std::vector<uint8_t> image(TailleImageMax);
    int images = 0;
    const double nous = Meilleur([&] {
        // Each run opens and closes the decoder, so no reference picture carries over from the
        // previous run; both calls are part of the measured time.
        ZELH264_InitDecodeur(NumeroDecodeurDirect(0));
        // Reset in each run, otherwise three runs over 250 pictures would report 750.
        images = 0;
        std::size_t pos = 0;
        for (;;) {
            int32_t taille = 0, utilises = 0, h = 0, l = 0;
            // The window is capped at the longest length accepted per call; near the end of the
            // stream it shrinks to what is left.
            const auto n = int32_t(std::min<std::size_t>(flux.size() - pos, LongueurMaxDecodePaquet));
            // The last argument is true once the window reaches the end of the stream.
            const int32_t code = ZELH264_DecodePaquet(NumeroDecodeurDirect(0), flux.data() + pos, n, image.data(),
                                                      &taille, &utilises, 1, &h, &l, n == int32_t(flux.size() - pos));
            images += LitIssue(code, utilises, taille) == IssueDecodage::Image;
            // With no byte used the next call would see the same window again, so this is the way
            // out of the loop, at the end of the stream as well as on a stall.
            if (utilises <= 0)
                break;
            pos += std::size_t(utilises);
        }
        ZELH264_FermeDecodeur(NumeroDecodeurDirect(0));
    });
    const auto f = fichier.string();
    const double ffmpeg = Meilleur([&] { Ffmpeg({"-threads", "1", "-i", f, "-f", "null", "-"}); });
    // The same command stopped after one picture gives the cost of launching ffmpeg and opening
    // the file.
    const double demarrage =
        Meilleur([&] { Ffmpeg({"-threads", "1", "-i", f, "-frames:v", "1", "-f", "null", "-"}); });
    // The floor avoids dividing by zero or a negative time when the start measures as long as the
    // full run. With 1.20 s less 0.15 s, 250 pictures give about 238 per second.
    const double net = std::max(ffmpeg - demarrage, 1e-6);
    std::printf("decode 1080p H.264, display flag 1: %d pictures, %.1f pictures/s; ffmpeg -threads 1 -f null "
                "%.1f pictures/s (%.2f s less %.2f s start)\n  our time / ffmpeg's %.2f\n",
                images, images / nous, images / net, ffmpeg, demarrage, nous / net);
}

} // namespace

int main()
{
    const std::vector<std::string> x264{"-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "25", "-b:v",
                                        "4M", "-pix_fmt", "yuv420p"};
    Debits("H.264", FluxCamera("camera720.h264", x264, "h264"), H264, AV_CODEC_ID_H264);
    Debits("MPEG-4", FluxCamera("camera720.m4v", {"-c:v", "mpeg4", "-bf", "0", "-g", "25", "-b:v", "4M"}, "m4v"),
           Mp4, AV_CODEC_ID_MPEG4);
    PireCas("H.264 key only over slices 00 00 01 41", {0, 0, 1, 0x41}, H264CleSeulement, OracleH264CleSeulement);
    PireCas("MPEG-4 key only over sequence starts 00 00 01 B0 and no plane", {0, 0, 1, 0xB0}, Mp4Cle, OracleMp4Cle);
    PireCas("JPEG starts FF D8 and no end", {0xFF, 0xD8}, CherchePaquetMJPEG, oracle::CherchePaquetMJPEG);
    Decodage();
    return 0;
}

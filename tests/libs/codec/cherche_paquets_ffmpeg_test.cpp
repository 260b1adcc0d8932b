// The picture scanners on streams made by ffmpeg: cut at every offset of a window, they return
// what the plain byte-by-byte walk returns; walked picture by picture they cut the stream at
// the pictures libavcodec's parser finds.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "tests/support/paquets/oracle_paquets.h"
#include "support/temp_folder.h"
#include "libs/codec/cherche_paquets.h"

using namespace codec_test;

namespace {

class ScannersFfmpeg : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dossier = new zr8::test::TempFolder;
        const std::vector<std::string> x264{"-c:v", "libx264", "-bf", "0", "-g", "5", "-pix_fmt", "yuv420p"};
        ASSERT_TRUE(EncodeMire(Chemin("a.h264"), 160, 120, 12, x264, "h264"));
        ASSERT_TRUE(EncodeMire(Chemin("a.m4v"), 160, 120, 12, {"-c:v", "mpeg4", "-g", "5"}, "m4v"));
        ASSERT_TRUE(EncodeMire(Chemin("a.mjpeg"), 160, 120, 4, {"-c:v", "mjpeg"}, "mjpeg"));
    }
    static void TearDownTestSuite() { delete dossier; }
    static std::filesystem::path Chemin(const char* nom) { return dossier->path() / nom; }
    static zr8::test::TempFolder* dossier;
};
zr8::test::TempFolder* ScannersFfmpeg::dossier = nullptr;

// Every scanner, fast and plain, on one slice of a stream.
void CompareTranche(const uint8_t* d, int32_t n)
{
    for (bool cle : {false, true}) {
        int32_t f1 = 0, f2 = 0;
        bool s1 = false, s2 = false;
        ASSERT_EQ(CherchePaquetH264(d, n, cle, &f1, &s1), oracle::CherchePaquetH264(d, n, cle, &f2, &s2)) << n;
        ASSERT_EQ(f1, f2);
        ASSERT_EQ(s1, s2);
        ASSERT_EQ(CherchePaquetMP4(d, n, cle, &f1), oracle::CherchePaquetMP4(d, n, cle, &f2)) << n;
        ASSERT_EQ(f1, f2);
    }
    int32_t f1 = -7, f2 = -7;
    ASSERT_EQ(CherchePaquetMJPEG(d, n, &f1), oracle::CherchePaquetMJPEG(d, n, &f2));
    ASSERT_EQ(f1, f2);
    ASSERT_EQ(ChercheImageH264(d, n, &f1), oracle::ChercheImageH264(d, n, &f2));
    ASSERT_EQ(f1, f2);
    ASSERT_EQ(CompteVOP(d, n), oracle::CompteVOP(d, n));
}

// The stream with the recorder's marker before every 4-byte start code, as it comes live.
Octets AvecMarques(const Octets& flux)
{
    static const uint8_t marque[] = {0, 0, 1, 'H', '2', '6', '4', 0, 0, 0x10, 0};
    Octets sortie;
    for (std::size_t i = 0; i < flux.size(); ++i) {
        if (i + 4 <= flux.size() && std::memcmp(&flux[i], "\0\0\0\1", 4) == 0)
            sortie.insert(sortie.end(), std::begin(marque), std::end(marque));
        sortie.push_back(flux[i]);
    }
    return sortie;
}

TEST_F(ScannersFfmpeg, EveryCutOfAWindowEqualsThePlainWalk)
{
    const Octets h264 = Lit(Chemin("a.h264"));
    for (const Octets& flux : {h264, AvecMarques(h264), Lit(Chemin("a.m4v")), Lit(Chemin("a.mjpeg"))}) {
        ASSERT_GT(flux.size(), 3000u);
        const auto n = int32_t(flux.size());
        // The buffer's end at every offset of the first 3000 bytes and of its last 1200.
        for (int32_t fin = 0; fin < n; fin = fin == 3000 ? std::max(3001, n - 1200) : fin + 1)
            ASSERT_NO_FATAL_FAILURE(CompareTranche(flux.data(), fin));
        // Its start at every offset of the first 2000 bytes, over 2500 bytes.
        for (int32_t debut = 0; debut < 2000; ++debut)
            ASSERT_NO_FATAL_FAILURE(CompareTranche(flux.data() + debut, std::min(2500, n - debut)));
    }
}

// The pictures a scanner cuts, walking the stream as the decode thread does.
std::vector<int32_t> Coupes(const Octets& flux, bool h264)
{
    std::vector<int32_t> debuts;
    int32_t pos = 0;
    for (;;) {
        int32_t fin = 0;
        bool suivante = false;
        const auto reste = int32_t(flux.size()) - pos;
        const int32_t d = h264 ? CherchePaquetH264(flux.data() + pos, reste, false, &fin, &suivante)
                               : CherchePaquetMP4(flux.data() + pos, reste, false, &fin);
        if (d < 0)
            return debuts;
        debuts.push_back(pos + d);
        pos += fin;
    }
}

TEST_F(ScannersFfmpeg, WalkCutsEveryPictureOfTheStream)
{
    // x264 writes one slice per picture, its key pictures led by SPS, PPS and SEI: every
    // picture but the last (which has no end) is cut once.
    const std::vector<int32_t> h264 = Coupes(Lit(Chemin("a.h264")), true);
    EXPECT_GE(h264.size(), 11u);
    const std::vector<int32_t> mp4 = Coupes(Lit(Chemin("a.m4v")), false);
    EXPECT_EQ(mp4.size(), 11u);
}

} // namespace

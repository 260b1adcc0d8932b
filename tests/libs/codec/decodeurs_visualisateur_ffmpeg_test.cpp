// The decoders as the viewer uses them, on streams made by ffmpeg: its instances decoding at
// once from several threads, the key flag of the MPEG-4 decoder, the reference picture each
// caller waits for, and data handed again after a call that used none. ffprobe's view of each
// stream is the oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "libs/codec/decodeurs_visualisateur.h"
#include "libs/codec/taille_image.h"
#include "libs/codec/zel_mp4.h"
#include "support/temp_folder.h"

using namespace codec_test;

namespace {

// Holds streams encoded once for the suite and read by its tests. Decoder instances are numbered
// and shared by the process, so each test opens those it uses and closes them at the end.
class DecodeursVisualisateur : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dossier = new zr8::test::TempFolder;
        const std::vector<std::string> x264{"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p", "-g", "10"};
        for (int i = 0; i < 5; ++i) {
            // Five different sizes, from 160x96 to 288x160, so that pictures mixed up between
            // instances would differ in size as well as in content.
            const int largeur = 160 + 32 * i, hauteur = 96 + 16 * i;
            ASSERT_TRUE(EncodeMire(Chemin(i), largeur, hauteur, 15, x264, "h264"));
        }
        // The very high scene-change threshold keeps the encoder from adding intra pictures of its
        // own, leaving them at 0, 5, 10 and 15.
        ASSERT_TRUE(EncodeMire(dossier->path() / "g5.m4v", 176, 144, 16,
                               {"-c:v", "mpeg4", "-bf", "0", "-g", "5", "-sc_threshold", "1000000000"}, "m4v"));
        // Adaptive B-frame placement, B pyramid and scene cuts are off, which gives a regular
        // pattern: in decoding order, a P picture followed by two B pictures, with a key picture
        // at 0 and at 100.
        ASSERT_TRUE(EncodeMire(dossier->path() / "b.h264", 160, 96, 110,
                               {"-c:v", "libx264", "-g", "100", "-bf", "2", "-x264-params",
                                "b-adapt=0:b-pyramid=0:scenecut=0", "-pix_fmt", "yuv420p"},
                               "h264"));
    }
    static void TearDownTestSuite() { delete dossier; }
    static std::filesystem::path Chemin(int i) { return dossier->path() / ("f" + std::to_string(i) + ".h264"); }
    static zr8::test::TempFolder* dossier;
};
zr8::test::TempFolder* DecodeursVisualisateur::dossier = nullptr;

// Reduces a picture to 64 bits by mixing in each byte and multiplying; the multiplication wraps,
// as unsigned arithmetic may. Order counts, so moved bytes change the result, and whole runs can
// be compared without keeping their pictures.
uint64_t Empreinte(const uint8_t* d, int32_t n)
{
    uint64_t h = 1469598103934665603ull;
    for (int32_t i = 0; i < n; ++i)
        h = (h ^ d[i]) * 1099511628211ull;
    return h;
}

// Decodes the stream as the live caller does (at most 900,000 bytes a call); the footprints of
// the pictures shown.
std::vector<uint64_t> DecodeFlux(int32_t instance, const Octets& flux)
{
    std::vector<uint8_t> image(TailleImageMax);
    std::vector<uint64_t> empreintes;
    std::size_t pos = 0;
    for (;;) {
        int32_t taille = 0, utilises = 0, h = 0, l = 0;
        const auto n = int32_t(std::min<std::size_t>(flux.size() - pos, LongueurMaxDecodePaquet));
        const int32_t code =
            ZELH264_DecodePaquet(instance, flux.data() + pos, n, image.data(), &taille, &utilises, 0, &h, &l);
        const IssueDecodage issue = LitIssue(code, utilises, taille);
        // A call may use bytes and show nothing; the position still moves on, but no footprint is
        // added.
        if (issue == IssueDecodage::Image)
            empreintes.push_back(Empreinte(image.data(), taille));
        // Nothing used means that no complete picture is left, or no bytes at all, and trying
        // again would loop for ever.
        if (utilises <= 0)
            return empreintes;
        pos += std::size_t(utilises);
    }
}

// Each instance first decodes its stream alone to give the reference, then all five decode at
// once. Any state shared between instances would make the footprints differ.
TEST_F(DecodeursVisualisateur, PanePlaybackAndExportInstancesDecodeAtOnceAsAlone)
{
    const int32_t instances[5] = {NumeroDecodeurDirect(0), NumeroDecodeurDirect(16), NumeroDecodeurMagneto(0),
                                  NumeroDecodeurMagneto(15), NumeroDecodeurExport};
    Octets flux[5];
    std::vector<uint64_t> seuls[5], ensemble[5];
    for (int i = 0; i < 5; ++i) {
        flux[i] = Lit(Chemin(i));
        ASSERT_EQ(ZELH264_InitDecodeur(instances[i]), 0);
        seuls[i] = DecodeFlux(instances[i], flux[i]);
        EXPECT_EQ(seuls[i].size(), 14u) << "every picture but the last, which has no end";
        // Opened again so that the second pass starts from the same clean state as the first,
        // without its references or its unfinished last picture.
        ASSERT_EQ(ZELH264_InitDecodeur(instances[i]), 0);
    }
    std::vector<std::thread> fils;
    // The index is copied into each thread, which then touches only its own stream, instance and
    // result slot; the results are read after the joins.
    for (int i = 0; i < 5; ++i)
        fils.emplace_back([&, i] { ensemble[i] = DecodeFlux(instances[i], flux[i]); });
    for (auto& f : fils)
        f.join();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ensemble[i], seuls[i]) << "instance " << instances[i];
        ZELH264_FermeDecodeur(instances[i]);
    }
}

TEST_F(DecodeursVisualisateur, GetFrameFlagsIntraPlanesAsKeys)
{
    const auto chemin = dossier->path() / "g5.m4v";
    const Octets flux = Lit(chemin);
    const std::vector<ImageSondee> sondees = ImagesSondees(chemin);
    ASSERT_EQ(sondees.size(), 16u);
    std::vector<uint8_t> image(TailleImageMax);
    const int32_t instance = NumeroDecodeurMagneto(3);
    ASSERT_EQ(ZELMP4_DEC_Init(instance), 0);
    std::size_t pos = 0;
    int cles = 0;
    // Leaves out the last picture, which has no end to be found. It is the intra picture 15, hence
    // three keys counted and not four.
    for (std::size_t k = 0; k + 1 < sondees.size(); ++k) {
        int32_t taille = 0, utilises = 0, l = 0, h = 0;
        // Neither 0 nor 1, so a call that did not write the flag would fail the check.
        uint8_t cle = 9;
        const auto n = int32_t(std::min<std::size_t>(flux.size() - pos, LongueurMaxGetFrame));
        ASSERT_EQ(ZELMP4_DEC_GetFrame(instance, flux.data() + pos, n, image.data(), &taille, 0, &utilises, &cle, &l,
                                      &h),
                  0);
        EXPECT_EQ(cle, sondees[k].type == 'I' ? 1 : 0) << "picture " << k << " " << sondees[k].type;
        cles += cle;
        pos += std::size_t(utilises);
    }
    EXPECT_EQ(cles, 3) << "pictures 0, 5 and 10";
    ZEVED4_ADE_Reziriv(instance);
}

TEST_F(DecodeursVisualisateur, JoinedMidGopEachCallerFindsItsPictureAfterThoseItPasses)
{
    const auto chemin = dossier->path() / "b.h264";
    const Octets flux = Lit(chemin);
    const std::vector<ImageSondee> sondees = ImagesSondees(chemin);
    ASSERT_EQ(sondees.size(), 110u);
    // The first picture at or after m that the choice takes, in decoding order.
    auto attendue = [&](std::size_t m, ImageCherchee cherchee) {
        // Any picture that is not a B picture serves a caller waiting for a reference; only one
        // marked as key serves the other. The number of pictures is returned when none fits, as
        // for a key sought from 101 on.
        for (std::size_t k = m; k < sondees.size(); ++k)
            if (cherchee == ImageCherchee::Cle ? sondees[k].cle : sondees[k].type != 'B')
                return k;
        return sondees.size();
    };
    int reculs = 0;
    // Tries each picture after the first as the joining point, for both choices, and compares the
    // find with ffprobe's list.
    for (std::size_t m = 1; m < 110; ++m) {
        const int64_t depart = sondees[m].position;
        const auto n = int32_t(int64_t(flux.size()) - depart);
        for (ImageCherchee cherchee : {ImageRefDirect, ImageRefMagneto}) {
            const std::size_t k = attendue(m, cherchee);
            int32_t passees = -1;
            const int32_t offset = ZELH264_ChercheImageRef(flux.data() + depart, n, &passees, cherchee);
            if (k == sondees.size()) {
                EXPECT_LT(offset, 0) << "no key picture after " << m;
                continue;
            }
            // Joined at 5, a B picture, the reference search passes 5 and 6 and finds the P
            // picture 7, so 2 are passed; joined at 4, itself a P picture, it passes none.
            EXPECT_EQ(passees, int32_t(k - m)) << "joined at " << m;
            EXPECT_EQ(offset, sondees[k].position - depart) << "joined at " << m;
            // Counts the joins where pictures really were passed, so the test cannot succeed on a
            // stream in which every join falls on a reference picture.
            reculs += passees > 0 && cherchee == ImageRefDirect;
        }
    }
    EXPECT_GT(reculs, 30) << "joins on B pictures pass them to the next P picture";
    EXPECT_EQ(ImageRefExport, ImageCherchee::Cle);
}

TEST_F(DecodeursVisualisateur, JoinedOnAReferencePictureHeldBackUntilTheKey)
{
    const auto chemin = dossier->path() / "b.h264";
    const Octets flux = Lit(chemin);
    const std::vector<ImageSondee> sondees = ImagesSondees(chemin);
    ASSERT_GE(sondees.size(), 101u);
    const int32_t instance = NumeroDecodeurDirect(5);
    ASSERT_EQ(ZELH264_InitDecodeur(instance), 0);
    std::vector<uint8_t> image(TailleImageMax);
    // Joined on the P picture 4, as the live caller does: pictures 4 to 99 are held back until
    // the key picture 100; a decoder that reorders pictures may hold a few more.
    std::size_t pos = std::size_t(sondees[4].position), retenuesAvantCle = 0;
    for (;;) {
        int32_t taille = 0, utilises = 0, h = 0, l = 0;
        const int32_t code = ZELH264_DecodePaquet(instance, flux.data() + pos, int32_t(flux.size() - pos),
                                                  image.data(), &taille, &utilises, 1, &h, &l);
        const IssueDecodage issue = LitIssue(code, utilises, taille);
        // Being held back must not be reported as a failure, or the caller would give up before
        // the key picture arrives.
        ASSERT_NE(issue, IssueDecodage::Echec) << "at " << pos;
        ASSERT_NE(issue, IssueDecodage::Indecodable);
        // Tested before the position moves, so it counts the calls that start ahead of the key
        // picture: 4 to 99 make 96, one call to a picture.
        retenuesAvantCle += pos < std::size_t(sondees[100].position);
        pos += std::size_t(utilises);
        if (issue == IssueDecodage::Image)
            break;
    }
    EXPECT_EQ(retenuesAvantCle, 96u);
    EXPECT_GT(pos, std::size_t(sondees[100].position));
    // The first picture shown may come after at most three pictures from the key onwards, 100, 101
    // and 102.
    EXPECT_LE(pos, std::size_t(sondees[103].position));
    ZELH264_FermeDecodeur(instance);
}

// Imitates data arriving in pieces: a call that finds no end must leave no trace in the decoder,
// so that the same bytes, given again with more behind them, decode as if seen once.
TEST_F(DecodeursVisualisateur, BytesHandedAgainAfterACallThatUsedNoneDecodeAsOnce)
{
    const Octets flux = Lit(Chemin(2));
    const int32_t instance = NumeroDecodeurDirect(9);
    ASSERT_EQ(ZELH264_InitDecodeur(instance), 0);
    const std::vector<uint64_t> seul = DecodeFlux(instance, flux);
    ASSERT_EQ(ZELH264_InitDecodeur(instance), 0);
    std::vector<uint8_t> image(TailleImageMax);
    std::vector<uint64_t> repris;
    std::size_t pos = 0;
    for (;;) {
        // First only the picture's first bytes: no end in them, nothing used; then the rest too.
        int32_t taille = 0, utilises = -1, h = 0, l = 0;
        const auto reste = int32_t(flux.size() - pos);
        const int32_t code = ZELH264_DecodePaquet(instance, flux.data() + pos, std::min(reste, 300), image.data(),
                                                  &taille, &utilises, 0, &h, &l);
        // With 300 bytes or fewer left, the first call already had the whole rest, so it is no
        // longer a short one and its result is not checked.
        if (reste > 300) {
            ASSERT_EQ(LitIssue(code, utilises, taille), IssueDecodage::Echec);
            ASSERT_EQ(utilises, 0);
        }
        // Starts at the same position as the short call, since that one used nothing; moving on or
        // keeping only the new bytes would lose the start of the picture.
        if (ZELH264_DecodePaquet(instance, flux.data() + pos, reste, image.data(), &taille, &utilises, 0, &h, &l) ==
                0 &&
            taille > 0)
            repris.push_back(Empreinte(image.data(), taille));
        if (utilises <= 0)
            break;
        pos += std::size_t(utilises);
    }
    // Compares number, order and content at once: a picture decoded twice, lost or damaged by the
    // repeated bytes would break the equality.
    EXPECT_EQ(repris, seul);
    ZELH264_FermeDecodeur(instance);
}

} // namespace

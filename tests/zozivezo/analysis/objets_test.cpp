// The abandoned-object passes of the analysis turn: a box set down on an empty scene taken as
// the reference becomes an object after the appear delay; the reference request; a reference
// of another size than the picture.
#include <gtest/gtest.h>

#include <fstream>

#include "banc_passes.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/image_reference.h"
#include "zozivezo/analysis/resultats_apercu.h"

using namespace zr8::test;
namespace fs = std::filesystem;

namespace {

// 320 * 240 * 3 + 54 = 230,454 bytes, the length that a reference must have to match the camera's
// picture.
constexpr int32_t LongueurImageObjets = 54 + 320 * 240 * 3;

class PassesObjets : public ::testing::Test {
protected:
    PassesObjets()
    {
        b.Regle([](ReglagesAnalyse& r) {
            r.Sensibilite2 = 50;
            r.Complement2A = 2; // appear delay, s
            r.Complement2B = 10;
        });
    }
    // A failed assertion here keeps the test body from running, so the bodies can index the clip
    // up to picture 2 without checking it.
    void SetUp() override { ASSERT_EQ(BoitePosee().size(), 3u) << "ffmpeg is a declared test dependency"; }

    // The empty scene becomes the reference, on disk by a request, then in memory as the
    // object page loads it.
    void PrendReference()
    {
        // One turn must take the request, write the file and reset the flag; the explicit load
        // then reads that file. A failed ASSERT only leaves this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        b.Objet().DetectionObjets = 1;
        b.Objet().DemandeImageReference = 1;
        b.Tour(BoitePosee()[0]);
        ASSERT_EQ(b.Objet().DemandeImageReference, 0);
        ChargeImageReference(b.Analyse());
        ASSERT_EQ(b.Analyse().TailleImageReference, LongueurImageObjets);
    }
    fs::path ImageObjets() const { return b.Donnees() / "001.bmp"; }
    int32_t NbObjetsAffiches()
    {
        VerrouCamera verrou(0);
        return b.Analyse().ResultatObjets.NbObjetsAffiches;
    }

    BancPasses b;
};

TEST_F(PassesObjets, ASetDownBoxBecomesAnObjectAfterTheAppearDelay)
{
    ASSERT_NO_FATAL_FAILURE(PrendReference());
    const int64_t debut = b.Horloge().nowMs();
    std::vector<bool> ecrites;
    // Each pass moves the fake clock by 200 ms. The limit of 20 passes, 4 s in all, is twice the
    // appear delay and ends the loop if no object ever shows.
    while (NbObjetsAffiches() == 0 && ecrites.size() < 20) {
        b.Tour(BoitePosee()[2]);
        b.Horloge().advance(200);
        ecrites.push_back(fs::exists(ImageObjets()));
        // Removing the picture after each pass makes its presence mean that this very pass wrote
        // it.
        fs::remove(ImageObjets());
    }
    ASSERT_EQ(NbObjetsAffiches(), 1);
    EXPECT_GT(b.Horloge().nowMs() - debut, 2000) << "not before the appear delay";
    for (size_t i = 0; i < ecrites.size(); ++i)
        EXPECT_EQ(ecrites[i], i % 2 == 1) << "pass " << i + 1 << ": the object picture follows the even passes";
    const ResultatObjetsAnalyse& r = b.Analyse().ResultatObjets;
    EXPECT_NEAR(r.ObjetsX[0], 165, 4);
    EXPECT_NEAR(r.ObjetsY[0], 115, 4);
    EXPECT_EQ(r.LargeurObjets, 320);
    EXPECT_EQ(r.HauteurObjets, 240);
}

TEST_F(PassesObjets, AReferenceRequestTakesTheMotionCallAndSkipsTheReferencePass)
{
    ASSERT_NO_FATAL_FAILURE(PrendReference());
    b.Tour(BoitePosee()[2]);
    // The reference pass adds one to this counter, so an unchanged value after the next turn shows
    // that the pass was skipped.
    const int32_t compteur = b.Analyse().CompteurImagesObjet;
    ASSERT_EQ(compteur, 1);
    b.Objet().DemandeImageReference = 1;
    b.Tour(BoitePosee()[2]);
    EXPECT_EQ(b.Analyse().CompteurImagesObjet, compteur) << "no reference pass";
    EXPECT_EQ(b.Objet().DemandeImageReference, 0);
    // The picture with the box is the reference now, in memory and on disk.
    const auto fichier = codec_test::Lit(b.Donnees() / "Entree.ref");
    ASSERT_EQ(fichier.size(), size_t(LongueurImageObjets));
    EXPECT_EQ(std::vector<uint8_t>(b.Analyse().ImageReference.begin(), b.Analyse().ImageReference.end()), fichier);
    // Rows are stored from the bottom up: y = 115 is stored row 124, so the pixel starts at 54 + 3
    // * (124 * 320 + 165) = 119,589, inside the box.
    const size_t boite = 54 + 3 * size_t((240 - 1 - 115) * 320 + 165);
    EXPECT_GT(fichier[boite], 0xE0) << "the box is white";
}

TEST_F(PassesObjets, AReferenceOfAnotherSizeSkipsThePassUntilANewOneIsTaken)
{
    b.Objet().DetectionObjets = 1;
    // References of a smaller and of a larger picture than the camera's 320 x 240.
    for (const int32_t pixels : {160 * 120, 640 * 480}) {
        // The two files hold 57,654 and 921,654 bytes against the picture's 230,454, so a mismatch
        // is tried on either side.
        const fs::path autre = b.Donnees() / "autre.ref";
        std::vector<uint8_t> octets(54 + size_t(pixels) * 3, 0x40);
        std::ofstream(autre, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), long(octets.size()));
        ChargeImageReference(b.Analyse(), autre);
        ASSERT_EQ(b.Analyse().TailleImageReference, int32_t(octets.size()));
        // Four turns would include even passes, the ones that write the object picture, if the
        // reference were accepted.
        for (int i = 0; i < 4; ++i)
            b.Tour(BoitePosee()[2]);
        EXPECT_EQ(b.Analyse().CompteurImagesObjet, 0) << pixels;
        EXPECT_FALSE(fs::exists(ImageObjets()));
    }

    // The request replaces the 640 x 480 reference in memory without a call to
    // ChargeImageReference, and the composite buffer follows the new size.
    b.Objet().DemandeImageReference = 1;
    b.Tour(BoitePosee()[0]);
    EXPECT_EQ(b.Analyse().TailleImageReference, LongueurImageObjets);
    EXPECT_EQ(b.Analyse().ImageReference.size(), size_t(LongueurImageObjets));
    EXPECT_EQ(b.Analyse().ImageComposite.size(), size_t(LongueurImageObjets));
    // Two passes are needed because the object picture is written on the second one.
    for (int i = 0; i < 2; ++i)
        b.Tour(BoitePosee()[2]);
    EXPECT_EQ(b.Analyse().CompteurImagesObjet, 2);
    EXPECT_TRUE(fs::exists(ImageObjets()));
}

TEST_F(PassesObjets, AReloadAskedByThePageReadsTheReferenceFileAtTheNextPass)
{
    b.Objet().DetectionObjets = 1;
    std::vector<uint8_t> octets(54 + 160 * 120 * 3, 0x40);
    // The file is put in place directly, so the reference in memory changes only if a turn reads
    // it; its size of 57,654 bytes tells.
    std::ofstream(b.Donnees() / "Entree.ref", std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), long(octets.size()));
    b.Tour(BoitePosee()[0]);
    EXPECT_NE(b.Analyse().TailleImageReference, int32_t(octets.size())) << "no reload asked";
    b.Analyse().RechargeReference = 1;
    b.Tour(BoitePosee()[0]);
    EXPECT_EQ(b.Analyse().RechargeReference.load(), 0);
    EXPECT_EQ(b.Analyse().TailleImageReference, int32_t(octets.size()));
    EXPECT_EQ(b.Analyse().ImageComposite.size(), octets.size());
}

} // namespace

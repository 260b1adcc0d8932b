// The analysis object itself: its buffers and shared picture file by stream family, its monitor
// helpers, and its destruction while its loop runs on a live stream.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "banc_analyse.h"
#include "tests/support/attente.h"
#include "libs/codec/taille_image.h"
#include "zozivezo/acquisition/th_recupvideo.h"

using namespace zr8::test;

TEST(TH_analyse, BuffersAndTheSharedPictureFollowTheStreamFamilyAtConstruction)
{
    {
        // The inner scope destroys this bench before the H.264 one is built.
        BancAnalyse b(FamilleMjpeg);
        EXPECT_FALSE(b.Analyse().RegBmpShared.Existe());
        EXPECT_FALSE(std::filesystem::exists(b.Runtime() / "RegBmpShared0"));
        EXPECT_EQ(b.Objet().TamponAnalyse.Taille(), CapaciteAnalyseReglage);
        for (const TamponOctets* image : {&b.Analyse().ImageDecodee, &b.Analyse().ImageAnalysee,
                                          &b.Analyse().ImageDirecte, &b.Analyse().ImageRetour,
                                          &b.Analyse().ImageAvantDetection})
            EXPECT_EQ(image->Taille(), TailleImageMax);
        EXPECT_FALSE(b.Analyse().CopieImageAnalysee.Existe());
        EXPECT_EQ(b.Analyse().TailleImageReference, 0);
        EXPECT_EQ(b.Analyse().IgnoreImageSuivante, 1);
        EXPECT_EQ(b.Analyse().ResultatMouvement.IdPiste[9], -1);
        // Releasing the analysis must also free TamponAnalyse, which belongs to the camera object
        // and not to the analysis.
        b.LibereAnalyse();
        EXPECT_FALSE(b.Objet().TamponAnalyse.Existe());
    }
    BancAnalyse b(FamilleH264);
    const auto fichier = b.Runtime() / "RegBmpShared0";
    ASSERT_TRUE(b.Analyse().RegBmpShared.Existe());
    EXPECT_EQ(std::filesystem::file_size(fichier), std::uintmax_t(b.Objet().TailleImageDecodee.load()));
    b.LibereAnalyse();
    EXPECT_FALSE(std::filesystem::exists(fichier));
}

TEST(TH_analyse, MonitorSlotsInUse)
{
    BancAnalyse b(FamilleMjpeg);
    // With no slot in use the smallest size code falls back to 16.
    EXPECT_EQ(PlusPetitCodeTaille(b.Analyse()), 16);
    EXPECT_EQ(NbCreneauxUtilises(b.Analyse()), 0);
    TH_RecupVideo& o = b.Objet();
    // A slot reaches its size code through two tables: slot 3 is taken, points to address 7, and
    // entry 7 holds code 4. Slot 9 leads by address 2 to code 20. Slot and address numbers differ
    // so that mixing them up would show.
    o.MoniteurLibre[3] = 0;
    o.IndexAdresseMoniteur[3] = 7;
    o.AnalyseMoniteur[7] = 4;
    o.MoniteurLibre[9] = 0;
    o.IndexAdresseMoniteur[9] = 2;
    o.AnalyseMoniteur[2] = 20;
    EXPECT_EQ(PlusPetitCodeTaille(b.Analyse()), 4);
    EXPECT_EQ(NbCreneauxUtilises(b.Analyse()), 2);
}

TEST(TH_analyse, DestroyedWhileItsLoopDecodesAndAnalyses)
{
    const Octets& flux = FluxTest::H264(640, 360);
    ASSERT_FALSE(flux.empty());
    BancAnalyse b(FamilleH264, false);
    b.Objet().DetectionMouvement = 1;
    std::atomic<bool> fin{false};
    std::thread fanOut([&] {
        while (!fin) {
            // Stops feeding at 100,000 pending bytes, so the thread does not pile up data faster
            // than the loop takes it.
            if (b.Objet().LongueurAnalyse < 100000)
                b.Ajoute(flux);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // The fake clock moves with each sleep of the loop: it soon decodes and analyses.
    waitUntil([&] { return b.Analyse().DetecteurInitialise.load() != 0; }, 20000);
    // The release comes before fin is set, so it happens while the other thread may still be
    // adding stream bytes. Stopping that thread first would no longer test this.
    b.LibereAnalyse();
    fin = true;
    fanOut.join();
    EXPECT_FALSE(b.Objet().TamponAnalyse.Existe());
}

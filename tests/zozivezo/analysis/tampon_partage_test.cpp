// The analysis buffer shared by three threads, as in the program: the fan-out copies the
// camera's pictures into it, the acquisition loop or the settings window empties it, and the
// analysis decodes it outside the lock. No byte is written over a picture being decoded: every
// decode succeeds and gives a picture the camera sent.
#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "banc_analyse.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/acquisition/vidage_analyse.h"
#include "zozivezo/analysis/tampons_analyse.h"

using namespace zr8::test;

namespace {

// The emptyings that come while a turn holds its input, each followed by a copy.
constexpr int NombreVidagesTenus = 100;
// Turns after which the emptyings or the pictures that have not come never will: a run needs
// about 600 to 2,700 turns, at rest or beside two busy loops per processor.
constexpr int TourMax = 20000;

// The decoded picture as the display receives it.
std::string ImageRemise(TH_analyse& a)
{
    const uint8_t* d = a.ImageDirecte.Donnees();
    return std::string(d, d + a.TailleImageDirecte.load());
}

// Copies of a picture past the 20,000 bytes a motion-JPEG buffer needs to be decoded.
Octets EntreeDe(const Octets& jpeg)
{
    Octets octets;
    while (octets.size() <= 20000 + 2 * jpeg.size())
        octets.insert(octets.end(), jpeg.begin(), jpeg.end());
    return octets;
}

// An input whose bytes differ from the buffer's start, where a turn's input lies (the caller
// holds the camera lock).
const Octets& AutreEntree(const std::vector<Octets>& entrees, TH_RecupVideo& o)
{
    const std::size_t longueur = std::size_t(std::max<int32_t>(0, o.LongueurAnalyse));
    for (const Octets& e : entrees)
        if (std::memcmp(e.data(), o.TamponAnalyse.Donnees(), std::min(longueur, e.size())) != 0)
            return e;
    return entrees.front();
}

} // namespace

TEST(TamponAnalysePartage, AnEmptyingDuringADecodeNeverWritesOverThePictureBeingDecoded)
{
    const auto jpegs = JpegsDe(FluxTest::Mjpeg(320, 240));
    ASSERT_GE(jpegs.size(), 4u);
    BancAnalyse b(FamilleMjpeg);
    TH_analyse& a = b.Analyse();
    std::vector<Octets> entrees;
    std::set<std::string> envoyees; // what each of the camera's pictures decodes to
    for (const Octets& jpeg : jpegs) {
        entrees.push_back(EntreeDe(jpeg));
        a.IgnoreImageSuivante = 0;
        b.Ajoute(entrees.back());
        b.Boucle().Tour();
        ASSERT_TRUE(a.ImageDirectePrete.exchange(0));
        envoyees.insert(ImageRemise(a));
    }
    ASSERT_EQ(envoyees.size(), jpegs.size()) << "the camera's pictures differ";

    // Each turn is given a whole input, as the fan-out copies it. The emptying thread looks for
    // turns that hold their input: once in each such turn it empties the buffer and, under the
    // same lock, copies in another picture, as the fan-out's next copy would land. The turns go
    // on until that happened NombreVidagesTenus times, however slowly the machine runs them.
    std::atomic<bool> fin{false};
    std::atomic<int> tourCourant{0}, vidagesTenus{0};
    std::thread vidage([&] {
        for (int traite = -1; !fin; std::this_thread::yield()) {
            VerrouCamera verrou(0);
            const int tour = tourCourant;
            if (b.Objet().LongueurAnalyseTenue == 0 || tour == traite)
                continue;
            traite = tour;
            const Octets& autre = AutreEntree(entrees, b.Objet());
            VideTamponAnalyseObjet(b.Objet());
            b.Ajoute(autre);
            ++vidagesTenus;
        }
    });
    int remises = 0, etrangeres = 0, echecs = 0, tour = 0;
    for (; (vidagesTenus < NombreVidagesTenus || remises < NombreVidagesTenus) && tour < TourMax; ++tour) {
        b.Ajoute(entrees[size_t(tour) % entrees.size()]);
        tourCourant = tour;
        const int32_t echecsAvant = a.EchecsDecodage;
        b.Boucle().Tour();
        // Every input holds whole pictures only: a decode fails only on bytes changed under it.
        echecs += a.EchecsDecodage != echecsAvant && a.EchecsDecodage != 0;
        if (a.ImageDirectePrete.exchange(0)) {
            ++remises;
            etrangeres += envoyees.count(ImageRemise(a)) == 0;
        }
    }
    fin = true;
    vidage.join();
    EXPECT_LT(tour, TourMax) << "after " << tour << " turns, " << vidagesTenus << " emptyings came during a turn and "
                             << remises << " pictures were handed over, of " << NombreVidagesTenus << " each";
    EXPECT_EQ(echecs, 0) << "decodes failed, " << remises << " pictures handed over";
    EXPECT_EQ(etrangeres, 0) << "of " << remises << " pictures handed over";
}

// An emptying asked while the analysis holds its input drops the bytes there at that moment,
// and only those, once the analysis lets the input go; without a hold it empties at once.
TEST(TamponAnalysePartage, AnEmptyingWaitsForTheHeldInputAndKeepsTheBytesCopiedAfter)
{
    BancAnalyse b(FamilleMjpeg);
    TH_analyse& a = b.Analyse();
    const Octets avant(3000, 0xAA), apres(500, 0xBB);
    b.Ajoute(avant);
    {
        const EntreeTenue entree(a);
        ASSERT_EQ(a.TailleEntree, 3000);
        {
            VerrouCamera verrou(0);
            VideTamponAnalyseObjet(b.Objet());
        }
        b.Ajoute(apres);
        EXPECT_EQ(b.Tampon().size(), 3500u) << "the held bytes stay in place";
    }
    EXPECT_EQ(b.Tampon(), apres);
    {
        VerrouCamera verrou(0);
        VideTamponAnalyseObjet(b.Objet());
    }
    EXPECT_TRUE(b.Tampon().empty());
}

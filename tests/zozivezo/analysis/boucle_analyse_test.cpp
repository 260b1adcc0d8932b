// The analysis loop turn by turn on a fake clock: input thresholds, decoding by family, the
// hand-over to the display, consumption, failure counting, pacing, reduction and the detector
// channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "banc_analyse.h"
#include "libs/motion/zelvideo.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/canaux_detecteur.h"
#include "libs/codec/zel_h264.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/decodage_flux.h"
#include "libs/store/etat_programme.h"

using namespace zr8::test;

namespace {

// The analysed picture that the display took, then cleared, as the display thread does.
bool PrendImageDirecte(TH_analyse& a)
{
    return a.ImageDirectePrete.exchange(0) != 0;
}

// One turn (an H.264 decoder opens), then the clock past the decoder's first seconds.
void PasseDebutH264(BancAnalyse& b)
{
    // The turn comes before the clock moves because it is the one that opens the decoder, whose
    // first seconds are then skipped.
    b.Boucle().Tour();
    b.Horloge().advance(3000);
}

// Runs turns past the decoder's first seconds, then until a picture is analysed.
bool AnalyseUneImage(BancAnalyse& b)
{
    PasseDebutH264(b);
    return b.TourneJusqua([&] { return b.Analyse().TailleImageAnalysee > 0; });
}

// n bytes made of the stream's start, repeated as needed.
Octets Debut(const Octets& flux, std::size_t n)
{
    Octets octets;
    // Each pass adds the whole stream or, at the end, just what is missing: 15,000 bytes from a
    // stream of 4,000 are three copies and then 3,000 bytes. An empty stream would never end the
    // loop, so it must be checked beforehand.
    while (octets.size() < n)
        octets.insert(octets.end(), flux.begin(), flux.begin() + long(std::min(flux.size(), n - octets.size())));
    return octets;
}

Octets Concatene(const std::vector<Octets>& morceaux)
{
    Octets tout;
    for (const Octets& m : morceaux)
        tout.insert(tout.end(), m.begin(), m.end());
    return tout;
}

} // namespace

TEST(BoucleAnalyse, InputThresholdsAndStartPoints)
{
    const Octets& jpeg = FluxTest::Mjpeg(320, 240);
    const Octets& mpeg4 = FluxTest::Mpeg4(704, 576);
    ASSERT_FALSE(jpeg.empty());
    ASSERT_FALSE(mpeg4.empty());
    // A run of 0xAB holds no 00 00 01 start code, so the first place where decoding can start is
    // byte 100, where the real stream begins.
    Octets decale(100, 0xAB);
    decale.insert(decale.end(), mpeg4.begin(), mpeg4.end());
    struct Cas {
        const char* nom;
        int32_t famille;
        Octets entree;
        int32_t echecs;
        std::function<void(BancAnalyse&)> verifie;
    };
    // The two motion-JPEG cases lie on either side of the lower threshold: 500 bytes are not even
    // tried, so no failure is counted, while 15,000 are tried and count one. Both leave the buffer
    // as it was. The 0xAB cases show that a missing start point is a wait, with neither a decoder
    // opened nor a failure counted.
    const Cas cas[] = {
        {"motion-JPEG below 1,000 bytes waits", FamilleMjpeg, Debut(jpeg, 500), 0,
         [](BancAnalyse& b) { EXPECT_EQ(b.Objet().LongueurAnalyse, 500); }},
        {"motion-JPEG of 15,000 bytes fails and is kept", FamilleMjpeg, Debut(jpeg, 15000), 1,
         [](BancAnalyse& b) { EXPECT_EQ(b.Objet().LongueurAnalyse, 15000); }},
        {"MPEG-4 start point at byte 100", FamilleMpeg4, decale, 0,
         [&](BancAnalyse& b) {
             EXPECT_TRUE(b.Analyse().DecodeurInitialise);
             const Octets reste = b.Tampon();
             ASSERT_LT(reste.size(), mpeg4.size());
             // What remains must be the exact tail of the stream: the 100 filler bytes are gone
             // and the used part was cut from the front, with no byte lost further on.
             EXPECT_TRUE(std::equal(reste.begin(), reste.end(), mpeg4.end() - long(reste.size())));
             EXPECT_EQ(b.Analyse().LargeurImageDirecte, 704);
         }},
        {"MPEG-4 without a start point waits", FamilleMpeg4, Octets(5000, 0xAB), 0,
         [](BancAnalyse& b) {
             EXPECT_FALSE(b.Analyse().DecodeurInitialise);
             EXPECT_EQ(b.Objet().LongueurAnalyse, 5000);
         }},
        {"H.264 without a reference picture waits", FamilleH264, Octets(5000, 0xAB), 0,
         [](BancAnalyse& b) {
             EXPECT_FALSE(b.Analyse().DecodeurInitialise);
             EXPECT_EQ(b.Objet().LongueurAnalyse, 5000);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancAnalyse b(c.famille);
        b.Ajoute(c.entree);
        b.Boucle().Tour();
        EXPECT_EQ(b.Analyse().EchecsDecodage, c.echecs);
        c.verifie(b);
    }
}

TEST(BoucleAnalyse, MotionJpegSkipsTheFirstPictureAfterAResetAndEmptiesTheBufferAfterEachPicture)
{
    const auto jpegs = JpegsDe(FluxTest::Mjpeg(320, 240));
    ASSERT_GE(jpegs.size(), 4u);
    // The half picture at the end is there to show that an incomplete tail is dropped too, and not
    // kept for the next turn.
    Octets quatreEtDemi = Concatene({jpegs[0], jpegs[1], jpegs[2], jpegs[3]});
    quatreEtDemi.insert(quatreEtDemi.end(), jpegs[0].begin(), jpegs[0].begin() + long(jpegs[0].size() / 2));
    ASSERT_GT(quatreEtDemi.size(), 20000u);
    BancAnalyse b(FamilleMjpeg);
    TH_analyse& a = b.Analyse();
    const auto tour = [&] {
        b.Ajoute(quatreEtDemi);
        b.Boucle().Tour();
        EXPECT_EQ(b.Objet().LongueurAnalyse, 0) << "the whole buffer goes, whatever the decoder used";
        return PrendImageDirecte(a);
    };
    EXPECT_FALSE(tour()) << "first picture after the start";
    // The skipped picture counts as a failure, yet its height has already been noted. The next
    // good picture brings the count back to 0.
    EXPECT_EQ(a.EchecsDecodage, 1);
    EXPECT_EQ(a.HauteurImageMjpeg, 240);
    EXPECT_TRUE(tour());
    EXPECT_EQ(a.EchecsDecodage, 0);
    // Three bytes a pixel behind a 54-byte BMP header: 320 x 240 x 3 + 54 = 230,454.
    EXPECT_EQ(a.TailleImageDirecte, 320 * 240 * 3 + 54);
    EXPECT_EQ(a.LargeurImageDirecte, 320);
    EXPECT_EQ(a.HauteurImageDirecte, 240);
    EXPECT_EQ(std::string(a.ImageDirecte.Donnees(), a.ImageDirecte.Donnees() + 2), "BM");
    EXPECT_TRUE(tour());
    {
        // ReinitialiseAnalyse is called with the camera lock held, here as in the other test that
        // uses it.
        VerrouCamera verrou(0);
        ReinitialiseAnalyse(a);
    }
    EXPECT_EQ(a.HauteurImageMjpeg, 0);
    EXPECT_FALSE(tour()) << "first picture after ReinitialiseAnalyse";
    EXPECT_TRUE(tour());
}

TEST(BoucleAnalyse, APictureIsHandedOverOnlyWhenTheDisplayTookThePreviousOne)
{
    const auto jpegs = JpegsDe(FluxTest::Mjpeg(320, 240));
    const Octets trois = Concatene({jpegs[0], jpegs[1], jpegs[2]});
    BancAnalyse b(FamilleMjpeg);
    TH_analyse& a = b.Analyse();
    // Without this the first turn would skip its picture and there would be nothing for the
    // display to hold.
    a.IgnoreImageSuivante = 0;
    b.Ajoute(trois);
    b.Boucle().Tour();
    ASSERT_TRUE(a.ImageDirectePrete);
    // Both turns decode the same pictures, so an overwrite would go unseen without a mark. With
    // this byte inverted, a second hand-over would put the decoded value back and fail the last
    // check.
    a.ImageDirecte.Donnees()[100] ^= 0xFF; // the display still holds it
    const uint8_t garde = a.ImageDirecte.Donnees()[100];
    b.Ajoute(trois);
    b.Boucle().Tour();
    // The input is consumed all the same: a display that is late loses pictures but does not make
    // the buffer grow.
    EXPECT_EQ(b.Objet().LongueurAnalyse, 0);
    EXPECT_EQ(a.ImageDirecte.Donnees()[100], garde);
}

TEST(BoucleAnalyse, H264PicturesOfTheFirstThreeSecondsAreConsumedCountedAndNotUsed)
{
    const Octets& flux = FluxTest::H264(320, 240);
    ASSERT_FALSE(flux.empty());
    BancAnalyse b(FamilleH264);
    TH_analyse& a = b.Analyse();
    // With detection on, an analysed size still at 0 means that the early pictures were held back,
    // not that no analysis was wanted.
    b.Objet().DetectionMouvement = 1;
    b.Ajoute(flux);
    b.Boucle().Tour();
    ASSERT_TRUE(a.DecodeurInitialise);
    // Each of the first two turns takes something from the buffer and adds one to the failures,
    // even though the stream is sound. The first picture used after the three seconds sets the
    // count to 0 again.
    const int32_t apresPremier = b.Objet().LongueurAnalyse;
    EXPECT_LT(apresPremier, int32_t(flux.size()));
    EXPECT_EQ(a.EchecsDecodage, 1);
    b.Boucle().Tour();
    EXPECT_LT(b.Objet().LongueurAnalyse, apresPremier);
    EXPECT_EQ(a.EchecsDecodage, 2);
    EXPECT_FALSE(a.ImageDirectePrete);
    EXPECT_EQ(a.TailleImageAnalysee, 0);
    b.Horloge().advance(3000);
    b.Boucle().Tour();
    EXPECT_TRUE(a.ImageDirectePrete);
    EXPECT_EQ(a.EchecsDecodage, 0);
    EXPECT_EQ(a.LargeurImageDirecte, 320);
}

TEST(BoucleAnalyse, H264WaitsForThePictureAfterTheReferencePictureWithoutConsuming)
{
    const Octets& flux = FluxTest::H264(320, 240);
    // The first picture's access unit without its last bytes: its end is not known yet.
    const int32_t suivante = ZELH264_ChercheImage(flux.data() + 20, int32_t(flux.size() - 20)) + 20;
    ASSERT_GT(suivante, 100);
    BancAnalyse b(FamilleH264);
    b.Ajoute(flux.data(), std::size_t(suivante - 10));
    PasseDebutH264(b);
    ASSERT_TRUE(b.Analyse().DecodeurInitialise);
    EXPECT_EQ(b.Objet().LongueurAnalyse, suivante - 10);
    EXPECT_EQ(b.Analyse().EchecsDecodage, 1);
    // The buffer now holds suivante - 10 + 200 bytes, which is suivante + 190. Once the first
    // picture's suivante bytes are used, 190 remain.
    b.Ajoute(flux.data() + suivante - 10, 200);
    b.Boucle().Tour();
    EXPECT_TRUE(b.Analyse().ImageDirectePrete);
    EXPECT_EQ(b.Objet().LongueurAnalyse, 190) << "the first picture used, the rest kept";
}

TEST(BoucleAnalyse, AnalysedSizeByFamilyAndDetection)
{
    struct Cas {
        int32_t famille;
        int largeur, hauteur;
        bool objets;
        int32_t attendueL, attendueH;
    };
    // The reduction depends on family, size and detection: 1280 x 720 in H.264 is divided by 4 for
    // motion but only by 2 for objects, and 704 x 576 in MPEG-4 by 2. The 160 x 120 H.264 and 640
    // x 360 motion-JPEG pictures keep their size.
    const Cas cas[] = {
        {FamilleMpeg4, 704, 576, false, 352, 288},
        {FamilleH264, 1280, 720, false, 320, 180},
        {FamilleH264, 1280, 720, true, 640, 360},
        {FamilleH264, 160, 120, false, 160, 120},
        {FamilleMjpeg, 640, 360, false, 640, 360},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.famille << " " << c.largeur << "x" << c.hauteur << " objets=" << c.objets);
        BancAnalyse b(c.famille);
        TH_analyse& a = b.Analyse();
        // Just one of the two detections is on in each case, so the size found can be put down to
        // it.
        b.Objet().DetectionMouvement = c.objets ? 0 : 1;
        b.Objet().DetectionObjets = c.objets ? 1 : 0;
        const Octets& flux = c.famille == FamilleMpeg4 ? FluxTest::Mpeg4(c.largeur, c.hauteur)
                             : c.famille == FamilleH264 ? FluxTest::H264(c.largeur, c.hauteur)
                                                        : FluxTest::Mjpeg(c.largeur, c.hauteur);
        ASSERT_FALSE(flux.empty());
        b.Ajoute(flux);
        PasseDebutH264(b);
        ASSERT_TRUE(b.TourneJusqua([&] {
            // The stream is added again only once the buffer is empty, so a family that needs more
            // than one pass still reaches an analysed picture.
            if (b.Objet().LongueurAnalyse == 0)
                b.Ajoute(flux);
            return a.TailleImageAnalysee > 0;
        }));
        EXPECT_EQ(a.TailleImageAnalysee, c.attendueL * c.attendueH * 3 + 54);
        EXPECT_EQ(a.LargeurDetecteur, c.attendueL);
        EXPECT_EQ(a.HauteurDetecteur, c.attendueH);
        EXPECT_TRUE(a.DetecteurInitialise);
    }
}

TEST(BoucleAnalyse, AnalysisIsPacedAndWantsADetectionSwitch)
{
    const Octets& flux = FluxTest::H264(320, 240);
    BancAnalyse b(FamilleH264);
    TH_analyse& a = b.Analyse();
    // None of these three settings asks this loop for an analysis: tracking is no detection
    // switch, and the motion switch is overruled by AnalyseSimplifiee.
    b.Objet().ZozivezoAnalyse.TrackingActif = 1; // tracking alone
    b.Objet().DetectionMouvement = 1;
    b.Objet().AnalyseSimplifiee = 1; // motion left to the simplified analysis
    b.Ajoute(flux);
    PasseDebutH264(b);
    // A picture must have come through first; otherwise the zero size after the twenty turns could
    // just mean that the decoder was not ready.
    ASSERT_TRUE(b.TourneJusqua([&] { return PrendImageDirecte(a); }));
    for (int i = 0; i < 20; ++i)
        b.Boucle().Tour();
    EXPECT_EQ(a.TailleImageAnalysee, 0);
    EXPECT_FALSE(a.DetecteurInitialise);

    b.Objet().AnalyseSimplifiee = 0;
    ASSERT_TRUE(b.TourneJusqua([&] {
        if (b.Objet().LongueurAnalyse < 20000)
            b.Ajoute(flux);
        return a.TailleImageAnalysee > 0;
    }));
    // Turns of 10 ms: the next picture waits for 250 ms since the last analysed one.
    int tours = 0;
    a.TailleImageAnalysee = 0;
    ASSERT_TRUE(b.TourneJusqua([&] {
        ++tours;
        if (b.Objet().LongueurAnalyse < 20000)
            b.Ajoute(flux);
        return a.TailleImageAnalysee > 0;
    }));
    // 250 ms at 10 ms a turn make 25 turns; more are allowed, since a picture need not be ready on
    // the very turn the wait ends.
    EXPECT_GE(tours, 25);
}

TEST(BoucleAnalyse, SizeChangeAndReinitialiseAnalyseInitialiseBothChannelsAgainAndForgetTheObjects)
{
    BancAnalyse b(FamilleMjpeg);
    TH_analyse& a = b.Analyse();
    b.Objet().DetectionMouvement = 1;
    // Analyses one picture of the given stream: the old size is cleared so that only a new result
    // counts, and 300 ms go by to pass the 250 ms between analyses.
    const auto analyse = [&](const Octets& flux) {
        a.TailleImageAnalysee = 0;
        b.Horloge().advance(300);
        return b.TourneJusqua([&] {
            if (a.TailleImageAnalysee > 0)
                return true;
            if (b.Objet().LongueurAnalyse == 0)
                b.Ajoute(flux);
            return false;
        });
    };
    ASSERT_TRUE(analyse(FluxTest::Mjpeg(320, 240)));
    ASSERT_TRUE(analyse(FluxTest::Mjpeg(160, 120)));
    // Both channels now take 160 x 120 pictures and refuse 320 x 240 ones.
    std::vector<uint8_t> petite(160 * 120 * 3 + 54, 0x40), grande(320 * 240 * 3 + 54, 0x40);
    int32_t n = 0, x[10], y[10];
    // The return value tells which size a channel was set up for: -2 refuses the picture of
    // 230,454 bytes, 0 accepts the one of 57,654. Both channels are tried because each has to be
    // initialised again on its own.
    for (int32_t canal : {CanalMouvement(a), CanalReference(a)}) {
        EXPECT_EQ(ZELVIDEO_NouvelleImage(canal, 50, grande.data(), int32_t(grande.size()), &n, x, y, 0, 10, nullptr), -2);
        EXPECT_EQ(ZELVIDEO_NouvelleImage(canal, 50, petite.data(), int32_t(petite.size()), &n, x, y, 0, 10, nullptr), 0);
    }
    // The motion channel now holds a grey picture: a changed one shows motion ...
    std::vector<uint8_t> changee = petite;
    // Skips the 54-byte header and brightens 60 of the 120 rows, 28,800 bytes, from 0x40 to 0xF0.
    std::fill(changee.begin() + 54, changee.begin() + 54 + 60 * 160 * 3, 0xF0);
    ASSERT_EQ(ZELVIDEO_NouvelleImage(CanalMouvement(a), 50, changee.data(), int32_t(changee.size()), &n, x, y, 0, 10, nullptr), 0);
    ASSERT_GT(n, 0);
    // ... and after ReinitialiseAnalyse at the same size the channel starts afresh: the pass of
    // the next analysed picture is its first and gives no blob (against the changed picture it
    // would give some); the objects held for the previous camera are forgotten with it.
    a.NbCandidats = 1;
    // Counts set by hand, as if objects were being held; the zeros checked below can then only
    // come from their being cleared.
    a.NbObjets = 2;
    {
        VerrouCamera verrou(0);
        ReinitialiseAnalyse(a);
    }
    ASSERT_TRUE(analyse(FluxTest::Mjpeg(160, 120)));
    EXPECT_EQ(a.NbCandidats, 0);
    EXPECT_EQ(a.NbObjets, 0);
    VerrouCamera verrou(0);
    EXPECT_EQ(a.ResultatMouvement.NbPoints, 0);
}

// A slow camera: its picture arrives over many turns, which are no failures; once whole it is
// decoded.
TEST(BoucleAnalyse, AnMpeg4PictureStillArrivingIsNoFailure)
{
    const Octets& flux = FluxTest::Mpeg4(704, 576);
    BancAnalyse b(FamilleMpeg4);
    TH_analyse& a = b.Analyse();
    // The stream's headers and the start of its first picture: no picture end, nothing used.
    b.Ajoute(flux.data(), 3000);
    for (int i = 0; i < 40; ++i) // past the limit of 30 failures
        b.Boucle().Tour();
    EXPECT_EQ(a.EchecsDecodage, 0);
    EXPECT_TRUE(a.DecodeurInitialise);
    EXPECT_EQ(b.Objet().LongueurAnalyse, 3000);
    // The rest follows on from byte 3,000 with no gap, so the decoder can finish the picture it
    // was waiting for.
    b.Ajoute(flux.data() + 3000, int32_t(flux.size()) - 3000);
    EXPECT_TRUE(b.TourneJusqua([&] { return a.NbImagesDecodees > 0; }));
    EXPECT_EQ(a.EchecsDecodage, 0);
}

// Whole pictures that fail to decode: past 30 in a row the decoder is closed and the buffer
// emptied, to find a start again.
TEST(BoucleAnalyse, ThirtyOneMpeg4PicturesThatFailCloseTheDecoderAndEmptyTheBuffer)
{
    const Octets& flux = FluxTest::Mpeg4(704, 576);
    BancAnalyse b(FamilleMpeg4);
    TH_analyse& a = b.Analyse();
    b.Ajoute(flux);
    ASSERT_TRUE(b.TourneJusqua([&] { return a.NbImagesDecodees > 0; }));
    // A good picture has opened the decoder, which the failures need in order to be counted. What
    // is left of that stream is then dropped, so that the next bytes read are the broken pictures.
    b.Objet().LongueurAnalyse = 0;
    a.TailleEntree = 0;
    Octets casses;
    // Each unit is a VOP start code and eight 0xFF bytes. Forty are queued though 31 are enough,
    // so the empty buffer at the end comes from the closing and not from the input running out.
    for (int i = 0; i < 40; ++i)
        casses.insert(casses.end(), {0, 0, 1, 0xB6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    b.Ajoute(casses);
    int maximum = 0;
    for (int i = 0; i < 31 && a.DecodeurInitialise; ++i) {
        b.Boucle().Tour();
        maximum = std::max(maximum, int(a.EchecsDecodage));
    }
    // The 31st failure closes the decoder and sets the count back to 0 within the same turn, so 30
    // is the highest value seen between turns.
    EXPECT_EQ(maximum, 30);
    EXPECT_EQ(a.EchecsDecodage, 0);
    EXPECT_FALSE(a.DecodeurInitialise);
    EXPECT_EQ(b.Objet().LongueurAnalyse, 0);
}

TEST(BoucleAnalyse, DemandeReinitCodecClosesTheDecoderAfterItsWait)
{
    BancAnalyse b(FamilleH264);
    TH_analyse& a = b.Analyse();
    b.Ajoute(FluxTest::H264(320, 240));
    b.Boucle().Tour();
    ASSERT_TRUE(a.DecodeurInitialise);
    a.DemandeReinitCodec = 1;
    const int64_t avant = b.Horloge().nowMs();
    b.Boucle().Tour();
    EXPECT_FALSE(a.DemandeReinitCodec);
    // The wait passes on the fake clock inside this one call: 250 ms before closing and 10 ms for
    // the turn. As the decoder is open again by the end, the cleared request and the time gone by
    // are what show that the reset took place.
    EXPECT_GE(b.Horloge().nowMs() - avant, 250 + 10);
    // The next turn finds the stream's reference picture and opens the decoder again.
    EXPECT_TRUE(a.DecodeurInitialise);
}

TEST(BoucleAnalyse, A1366PixelWideStreamIsSampledWithoutShearing)
{
    BancAnalyse b(FamilleH264);
    TH_analyse& a = b.Analyse();
    b.Objet().DetectionMouvement = 1;
    b.Ajoute(FluxTest::H264(1366, 768));
    ASSERT_TRUE(AnalyseUneImage(b));
    // 1366 / 4 is 341.5, cut down to 341, and 768 / 4 is 192. Taking a source row for 4 x 341 =
    // 1364 pixels would slip two pixels a row and slant the picture.
    ASSERT_EQ(a.TailleImageAnalysee, 341 * 192 * 3 + 54);
    const uint8_t* decodee = a.ImageDecodee.Donnees() + 54;
    const uint8_t* analysee = a.ImageAnalysee.Donnees() + 54;
    // Each analysed pixel must equal the decoded one at four times its coordinates, with no
    // averaging: (17, 37) comes from (68, 148). The steps of 37 and 17 spread the samples over the
    // whole picture.
    for (int y = 0; y < 192; y += 37)
        for (int x = 0; x < 341; x += 17)
            ASSERT_TRUE(std::equal(analysee + (y * 341 + x) * 3, analysee + (y * 341 + x) * 3 + 3,
                                   decodee + (4 * y * 1366 + 4 * x) * 3))
                << x << "," << y;
}

TEST(BoucleAnalyse, StopsOnTheProgramStopByte)
{
    BancAnalyse b(FamilleMjpeg);
    EXPECT_TRUE(b.Boucle().Tour());
    Etat().FlagFinApplication = 1;
    EXPECT_FALSE(b.Boucle().Tour());
    // The stop byte is shared by the whole program; left at 1, it would end the loop of a later
    // test on its first turn.
    Etat().FlagFinApplication = 0;
}

TEST(ChercheDebutMpeg4, StartPointsAndIntraPicturesOnly)
{
    struct Cas {
        Octets octets;
        int32_t attendu;
    };
    // After 00 00 01 B6 the top two bits give the picture type: 0x40 is predicted and passed over,
    // 0x10 is intra, so the first case gives offset 5. Codes B0 and 00 are start points as well,
    // found at offsets 1 and 2. In the last case neither a B-VOP (0x80) nor a B3 group header will
    // do, which gives -1.
    const Cas cas[] = {
        {{0, 0, 1, 0xB6, 0x40, 0, 0, 1, 0xB6, 0x10, 9, 9}, 5}, // a P-VOP, then an I-VOP
        {{7, 0, 0, 1, 0xB0, 1, 0, 0}, 1},
        {{7, 7, 0, 0, 1, 0x00, 1, 0, 0}, 2},
        {{0, 0, 1, 0xB0, 1}, -1},                 // within the last 5 bytes
        {{0, 0, 1, 0xB6, 0x80, 0, 0, 1, 0xB3, 0, 0, 0}, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChercheDebutMpeg4(c.octets.data(), int32_t(c.octets.size())), c.attendu);
}

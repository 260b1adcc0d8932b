// The motion re-analysis without windows: the zone drawn on the dialog's picture, the blobs kept
// in it, the end of a run and one line per playback second; pane 0's sampling with the real
// detector on drawn pictures and on an ffmpeg clip (a still minute, then a box moving in bursts)
// decoded by our JPEG decoder and by libavcodec.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <set>

#include "libs/codec/entete_bmp.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "libs/codec/photo_jpeg.h"
#include "support/fake_clock.h"
#include "support/process/child_process.h"
#include "support/temp_folder.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/echantillon_analyse.h"
#include "viewer/recordings/canal/image_jpeg_magneto.h"
#include "viewer/recordings/regles_analyse.h"
#include "viewer/base/sections_critiques.h"

using namespace std::chrono;

namespace {

// The tests wrap this in EXPECT_TRUE because EXPECT_EQ compares inside gtest's own namespace,
// where argument-dependent lookup on ZoneImage does not see an operator declared in this unnamed
// namespace.
bool operator==(const ZoneImage& a, const ZoneImage& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

TEST(ZoneAnalyse, AnyDragDirectionGivesTheSameSortedZoneInPicturePixels)
{
    // A 320 x 240 control showing a 640 x 480 picture: every coordinate doubles.
    const QSize controle(320, 240), image(640, 480);
    // The first drag, (10,20) to (100,80), doubles to (20,40)-(200,160). The other three drags
    // name the same rectangle from its other corners, so the result must come out sorted whichever
    // corner was pressed first.
    const ZoneImage attendue{20, 40, 200, 160};
    const std::pair<QPoint, QPoint> drags[] = {
        {{10, 20}, {100, 80}}, {{100, 80}, {10, 20}}, {{100, 20}, {10, 80}}, {{10, 80}, {100, 20}}};
    for (const auto& [debut, fin] : drags) {
        EXPECT_TRUE(ZoneDepuisControle(debut, fin, controle, image) == attendue) << debut.x() << "," << debut.y();
        // The way back halves the zone and adds the control's offset: left 20/2+236 = 246, top
        // 40/2+8 = 28, width (200-20)/2 = 90, height (160-40)/2 = 60.
        EXPECT_EQ(PlaceRectangle(attendue, controle, image, {236, 8}), QRect(246, 28, 90, 60));
    }
    // A control of size 0 has no scale, so the conversion answers 0 instead of dividing by it. In
    // the same way a null picture size gives a null rectangle.
    EXPECT_EQ(VersImage(50, 0, 640), 0); // an empty control
    EXPECT_EQ(PlaceRectangle(attendue, controle, QSize(), {0, 0}), QRect());
}

TEST(ZoneAnalyse, KeepsTheBlobsInsideBordersIncludedInTheirOrder)
{
    // Sorted, the zone below is x 10..30, y 10..40. (10,10) and (30,40) lie exactly on its corners
    // and stay; (31,20) and (10,41) are one pixel outside and go. The kept points are moved to the
    // front of the same two arrays, so what lies past the returned count must not be read.
    int32_t x[] = {5, 10, 50, 30, 31, 10};
    int32_t y[] = {5, 10, 20, 40, 20, 41};
    // Given unsorted, as a zone dragged towards the top left.
    const int n = GardeDansZone(6, x, y, {30, 40, 10, 10});
    ASSERT_EQ(n, 2);
    EXPECT_EQ(x[0], 10);
    EXPECT_EQ(y[0], 10);
    EXPECT_EQ(x[1], 30);
    EXPECT_EQ(y[1], 40);
}

TEST(ZoneAnalyse, TheSharedZoneIsOneSnapshotOfFourCorners)
{
    // A corner is held to the signed 16-bit range: 40000 is brought down to 32767, where a plain
    // wrap would give -25536. Negative values such as -5 pass unchanged.
    EtatAnalyseMagneto etat;
    etat.FixeZone({-5, 2047, 2559, 40000});
    const ZoneImage z = etat.ZoneAnalyse();
    EXPECT_TRUE(z == (ZoneImage{-5, 2047, 2559, 32767}));
}

TEST(FinAnalyse, ThePositionReachesTheEndAtTheEndMinute)
{
    const year_month_day fin{year{2026}, December, day{14}};
    struct Cas {
        std::string date;
        int h, m, s;
        bool atteinte;
    };
    // The end is 10:05:00 on the 14th. The date is compared before the time, so 23:59:59 the day
    // before is not the end while 0:00:00 the day after is. A date that is empty or cannot be read
    // never ends the run, even at 23:00.
    const Cas cas[] = {
        {"14-12-2026", 10, 4, 59, false}, {"14-12-2026", 10, 5, 0, true}, {"14-12-2026", 10, 5, 1, true},
        {"13-12-2026", 23, 59, 59, false}, {"15-12-2026", 0, 0, 0, true}, {"", 23, 0, 0, false},
        {"xx-12-2026", 23, 0, 0, false},
    };
    for (const Cas& c : cas) {
        const PositionLecture p{.DateMagneto = c.date, .Heure = c.h, .Minute = c.m, .Seconde = c.s};
        EXPECT_EQ(FinAtteinte(p, fin, 10, 5), c.atteinte) << c.date << " " << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST(LignesAnalyse, OneLineEachPlaybackSecondEvenWhenTheSecondComesBackNextMinute)
{
    // What is remembered is the whole position and not just the second: second 7 of minute 6 is
    // still to be reported after second 7 of minute 5. Raz forgets it, so that a new run can
    // report the same position again.
    SecondesSignalees s;
    const PositionLecture a{.DateMagneto = "14-12-2026", .Heure = 10, .Minute = 5, .Seconde = 7};
    EXPECT_FALSE(s.DejaSignalee(a));
    s.Signale(a);
    EXPECT_TRUE(s.DejaSignalee(a));
    PositionLecture b = a;
    b.Minute = 6;
    EXPECT_FALSE(s.DejaSignalee(b));
    s.Raz();
    EXPECT_FALSE(s.DejaSignalee(a));
    // The accented letters are single Latin-1 bytes, not UTF-8. A hex escape swallows any hex
    // digits after it; here a space, a "t" and the closing quote end the three escapes.
    EXPECT_EQ(LigneMouvement(a, "CAM1"), "Le 14-12-2026 \xE0 10:05:07 : CAM1->Mouvement d\xE9tect\xE9");
    EXPECT_EQ(LibellePosition(a), "14-12-2026 10:05:07");
}

// Width and height of the drawn pictures. FaitClip spells the same 160x120 in its ffmpeg graph and
// the H.264 test sizes its buffers from L and H, so the two must change together.
constexpr int L = 160, H = 120;

// A grey picture with a square box of that grey level.
ImageRvb Image(int x, int y, int cote, uint8_t boite, uint8_t fond = 100)
{
    // The box has to fit inside the picture, since the rows written below are not clipped. Its
    // centre is (x + cote/2, y + cote/2), which is what the tests expect of a blob: a box of 20 at
    // (20,40) is centred on (30,50).
    ImageRvb i{L, H, std::vector<uint8_t>(std::size_t(L) * H * 3, fond)};
    for (int r = y; r < y + cote; ++r)
        std::memset(i.pixels.data() + (std::size_t(r) * L + x) * 3, boite, std::size_t(cote) * 3);
    return i;
}

// Runs the sampler on a fake clock with the real detector, playing both sides: ApresImage as the
// playback channel, Prend as the dialog. The pane table and the analysis settings are global, so
// the constructor sets them to known values and the destructor switches the analysis off again for
// the tests that follow.
class Echantillons : public ::testing::Test {
protected:
    Echantillons()
    {
        CreeSemaphores();
        for (FicheVoie& v : TableVoies) {
            // Each pane is destroyed and built again in its own place, so no count, flag or
            // earlier picture size is carried over from the previous test.
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        EtatAnalyseMagneto& e = EtatAnalyse();
        e.ModeAnalyseMagneto = 1;
        e.PermissionEchantillon = 1;
        e.SensibiliteAnalyse = 50;
        e.SeuilAnalyse = 20;
        e.ZoneAnalyseDefinie = 0;
    }
    ~Echantillons() override
    {
        EtatAnalyse().ModeAnalyseMagneto = 0;
        EtatAnalyse().PermissionEchantillon = 0;
        EtatAnalyse().ZoneAnalyseDefinie = 0;
        FermeSemaphores();
    }
    // One picture of pane 0, the clock moved on by ms first; the hand-over taken as the dialog does.
    struct Remise {
        // True when a sample was handed over since the last Prend, even one that found no blob;
        // nombre tells the two apart.
        bool nouvelle;
        int nombre;
        std::vector<std::pair<int, int>> centres;
    };
    // The default step of 600 ms is past the 500 ms limit, so a call without ms always reaches a
    // new sample. The result is always read from pane 0, whatever voie was given.
    Remise Passe(const ImageRvb& image, int64_t ms = 600, int voie = 0)
    {
        horloge.advance(ms);
        echantillon.ApresImage(voie, false, false, {&image, nullptr, 0});
        return Prend();
    }
    static Remise Prend()
    {
        GardeSectionUnitaire garde(0);
        FicheVoie& f = TableVoies[0];
        // Two counts are read here: the published one, which stays as it was until the hand-over
        // is taken, and the current one, which the next sample overwrites. The centres follow the
        // current count, so there can be fewer of them than nombre.
        Remise r{f.NouvelleDetectionAnalyse != 0, f.NombreBlobsPublie, {}};
        for (int i = 0; i < f.NombreBlobsAnalyse; ++i)
            r.centres.emplace_back(f.BlobAnalyseX[i], f.BlobAnalyseY[i]);
        // Clearing the flag is what marks the hand-over as taken and lets the next sample be
        // published. It is done under the same guard as the reads, so a sample cannot slip in
        // between.
        f.NouvelleDetectionAnalyse = 0;
        return r;
    }
    // Must stay declared before echantillon, which is built from it: members are constructed in
    // the order of their declaration.
    zr8::test::FakeClock horloge;
    EchantillonAnalyse echantillon{horloge};
};

TEST_F(Echantillons, AMovedBoxIsFoundWhereItWasAndWhereItWent)
{
    // With no earlier picture to compare with, the first sample can only serve as the reference
    // and finds nothing.
    EXPECT_FALSE(Passe(Image(20, 40, 20, 220)).nombre); // the first picture of a channel
    const Remise r = Passe(Image(100, 40, 20, 220));
    ASSERT_TRUE(r.nouvelle);
    ASSERT_EQ(r.nombre, 2);
    const std::set<std::pair<int, int>> centres(r.centres.begin(), r.centres.end());
    // The box leaves (20,40) and appears at (100,40), so both places differ from the reference:
    // centres (30,50) and (110,50). They are compared as sets because the order of the blobs does
    // not matter.
    EXPECT_EQ(centres, (std::set<std::pair<int, int>>{{30, 50}, {110, 50}}));
    EXPECT_EQ(TableVoies[0].HauteurAnalyse, H);
    EXPECT_EQ(TableVoies[0].LargeurAnalyse, L);
    EXPECT_EQ(Passe(Image(100, 40, 20, 220)).nombre, 0); // still
}

TEST_F(Echantillons, TheZoneKeepsTheBlobsInsideItWhicheverWayItWasDrawn)
{
    struct Cas {
        ZoneImage zone;
        int nombre;
    };
    // The two blobs are at (30,50) and (110,50). The first two zones are one rectangle with its
    // corners swapped and hold the second blob; the third covers x = 30 but starts at y = 90,
    // below both.
    const Cas cas[] = {{{90, 30, 130, 70}, 1}, {{130, 70, 90, 30}, 1}, {{0, 90, 40, 119}, 0}};
    for (const Cas& c : cas) {
        EtatAnalyse().FixeZone(c.zone);
        EtatAnalyse().ZoneAnalyseDefinie = 1;
        Passe(Image(20, 40, 20, 220));
        const Remise r = Passe(Image(100, 40, 20, 220));
        EXPECT_EQ(r.nombre, c.nombre) << c.zone.x1 << "," << c.zone.y1;
        if (c.nombre == 1) {
            EXPECT_EQ(r.centres.at(0), std::make_pair(110, 50));
        }
    }
}

TEST_F(Echantillons, SensitivityAndThresholdDecideWhetherAFaintSmallBoxCounts)
{
    struct Cas {
        int sensibilite, seuil;
        bool trouvee;
    };
    // A 12 x 12 box 20 grey levels above the background.
    const Cas cas[] = {{100, 20, true}, {1, 20, false}, {100, 200, false}};
    for (const Cas& c : cas) {
        EtatAnalyse().SensibiliteAnalyse = c.sensibilite;
        EtatAnalyse().SeuilAnalyse = c.seuil;
        // A box of the background's own grey is a plain picture. It becomes the reference, so the
        // box left by the previous case does not count as motion in the next line.
        Passe(Image(0, 0, 1, 100));
        EXPECT_EQ(Passe(Image(70, 50, 12, 120)).nombre > 0, c.trouvee) << c.sensibilite << "/" << c.seuil;
    }
}

TEST_F(Echantillons, TheSensitivityIsReadAgainAtEachSample)
{
    EtatAnalyse().SensibiliteAnalyse = 1;
    Passe(Image(0, 0, 1, 100));
    EXPECT_EQ(Passe(Image(70, 50, 12, 120)).nombre, 0);
    EtatAnalyse().SensibiliteAnalyse = 100; // moved during the run
    EXPECT_GT(Passe(Image(20, 20, 12, 120)).nombre, 0);
}

TEST_F(Echantillons, AtMostOneSampleEvery500MsOrAfterTheClockWentBack)
{
    const ImageRvb image = Image(20, 40, 20, 220);
    // The first picture is sampled, then the next one more than 500 ms later: at 100 ms a picture
    // these are pictures 1, 7, 13 and 19, hence four.
    for (int i = 0; i < 20; ++i)
        Passe(image, 100); // two seconds at ten pictures a second
    EXPECT_EQ(echantillon.Echantillons(), 4);
    // The clock now stands before the last sample, so the elapsed time is negative. Waiting for it
    // to pass 500 ms would stop the analysis for over five seconds; the sample is taken at once
    // instead.
    horloge.advance(-5000);
    Passe(image, 0);
    EXPECT_EQ(echantillon.Echantillons(), 5);
}

TEST_F(Echantillons, TheHandOverIsPublishedOnlyOnceTaken)
{
    Passe(Image(20, 40, 20, 220));
    const ImageRvb deplacee = Image(100, 40, 20, 220);
    for (int i = 0; i < 2; ++i) {
        // Passe is not used here because it would take the hand-over. The first turn finds the two
        // places of the moved box; the second sees the same picture again and finds nothing.
        horloge.advance(600);
        echantillon.ApresImage(0, false, false, {&deplacee, nullptr, 0});
    }
    // The second sample found nothing, but the dialog had not taken the first one yet.
    const Remise r = Prend();
    EXPECT_TRUE(r.nouvelle);
    EXPECT_EQ(r.nombre, 2);
    // The current count already belongs to the second sample, while the published 2 above was kept
    // for the dialog.
    EXPECT_EQ(TableVoies[0].NombreBlobsAnalyse, 0);
}

TEST_F(Echantillons, NoSampleAndNoBlobWhenTheAnalysisDoesNotApply)
{
    struct Cas {
        const char* nom;
        int voie;
        bool unique, directX, mode, permission;
    };
    const Cas cas[] = {{"pane 1", 1, false, false, true, true},
                       {"single picture", 0, true, false, true, true},
                       {"video panels", 0, false, true, true, true},
                       {"mode off", 0, false, false, false, true},
                       {"permission off (the mosaic changed)", 0, false, false, true, false}};
    const ImageRvb a = Image(20, 40, 20, 220), b = Image(100, 40, 20, 220);
    for (const Cas& c : cas) {
        EtatAnalyse().ModeAnalyseMagneto = c.mode;
        EtatAnalyse().PermissionEchantillon = c.permission;
        // A leftover count is planted so that the check below proves it is cleared, not just that
        // it was never set. The two pictures differ and come 600 ms apart, so they would give a
        // sample with blobs if the analysis applied.
        TableVoies[static_cast<std::size_t>(c.voie)].NombreBlobsAnalyse = 7;
        const int32_t avant = echantillon.Echantillons();
        for (const ImageRvb* i : {&a, &b}) {
            horloge.advance(600);
            echantillon.ApresImage(c.voie, c.unique, c.directX, {i, nullptr, 0});
        }
        EXPECT_EQ(echantillon.Echantillons(), avant) << c.nom;
        EXPECT_EQ(TableVoies[static_cast<std::size_t>(c.voie)].NombreBlobsAnalyse, 0) << c.nom;
        EXPECT_EQ(TableVoies[0].NouvelleDetectionAnalyse, 0) << c.nom;
    }
}

// A broken decoder output gives no sample and no crash.
TEST_F(Echantillons, ABmpTooShortForItsHeaderIsDropped)
{
    // The header announces 120 rows of 160 pixels, 57600 bytes at three a pixel, but only 10
    // follow it. The size passed along must be checked against the header before any pixel is
    // read.
    std::vector<uint8_t> bmp(TailleEnteteBmp + 10);
    EcritEnteteBmp(bmp.data(), 120, 160);
    horloge.advance(600);
    echantillon.ApresImage(0, false, false, {nullptr, bmp.data(), static_cast<int32_t>(bmp.size())});
    horloge.advance(600);
    echantillon.ApresImage(0, false, false, {});
    EXPECT_EQ(echantillon.Echantillons(), 0);
}

// The clip: 10 pictures a second, a still first minute, then a box moving during seconds 65,
// 80 and 95 only.
constexpr int Secondes = 110, ImagesSeconde = 10;
// These seconds are written out again in FaitClip's expression for x and in AttendRafales; all
// three must agree.
const int Rafales[] = {65, 80, 95};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool FaitClip(const std::filesystem::path& sortie, const std::vector<std::string>& codec, const std::string& format)
{
    // Each clip() climbs from 0 to 1 within one second, so x goes from 20 to 80 during second 65,
    // back to 20 during second 80 and to 80 again during second 95. The commas are escaped because
    // a bare one separates filters in an ffmpeg graph.
    const std::string x = "20+60*clip(t-65\\,0\\,1)-60*clip(t-80\\,0\\,1)+60*clip(t-95\\,0\\,1)";
    // The box source has no duration of its own, so shortest=1 is what ends the clip with the
    // background. eval=frame works x out again at each picture; otherwise the box would not move.
    const std::string graphe = "color=c=0x505050:s=160x120:r=10:d=" + std::to_string(Secondes)
        + "[fond];color=c=white:s=24x24:r=10[boite];[fond][boite]overlay=x='" + x + "':y=40:eval=frame:shortest=1";
    const std::vector<std::string> arguments{"-f", "lavfi", "-i", graphe};
    return codec_test::Ffmpeg(arguments + codec + std::vector<std::string>{"-f", format, sortie.string()});
}

class ClipMouvement : public Echantillons {
protected:
    // The seconds of the clip whose sample reported motion, the clock moving 100 ms a picture.
    template <class Suivante> std::set<int> SecondesDetectees(int images, Suivante suivante)
    {
        std::set<int> secondes;
        for (int n = 0; n < images; ++n) {
            horloge.advance(1000 / ImagesSeconde);
            suivante(n);
            // Picture n belongs to second n / 10, so picture 653 counts for second 65.
            if (const Remise r = Prend(); r.nouvelle && r.nombre > 0)
                secondes.insert(n / ImagesSeconde);
        }
        return secondes;
    }
    static void AttendRafales(const std::set<int>& secondes)
    {
        ASSERT_FALSE(secondes.empty());
        EXPECT_GE(*secondes.begin(), 60) << "motion in the still minute";
        // A sample is compared with one taken about 600 ms before, so the end of a move in second
        // 65 may be seen only in second 66. Each burst may therefore be reported in its own second
        // or the next.
        for (int s : secondes)
            EXPECT_TRUE(s == 65 || s == 66 || s == 80 || s == 81 || s == 95 || s == 96) << s;
        for (int r : Rafales)
            EXPECT_TRUE(secondes.count(r) || secondes.count(r + 1)) << r;
    }
    zr8::test::TempFolder dossier;
};

TEST_F(ClipMouvement, MjpegPicturesGiveTheSecondsOfTheBurstsOnly)
{
    const auto flux = dossier.path() / "clip.mjpeg";
    ASSERT_TRUE(FaitClip(flux, {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}, "mjpeg"));
    const codec_test::Octets octets = codec_test::Lit(flux);
    std::size_t p = 0;
    const auto secondes = SecondesDetectees(Secondes * ImagesSeconde, [&](int) {
        // The bounds are relative to p. The end is the first byte of the two-byte end marker,
        // hence the + 2 both in the length decoded and in the step to the next picture.
        const BornesJpeg b = ChercheBornesJpeg(octets.data() + p, static_cast<int32_t>(octets.size() - p));
        ASSERT_GE(b.debut, 0);
        const auto image = DecodeJpeg(octets.data() + p + b.debut, std::size_t(b.fin + 2 - b.debut));
        ASSERT_TRUE(image);
        p += std::size_t(b.fin) + 2;
        echantillon.ApresImage(0, false, false, {&*image, nullptr, 0});
    });
    AttendRafales(secondes);
}

TEST_F(ClipMouvement, H264PicturesDecodedByLibavcodecGiveTheSameSeconds)
{
    const auto flux = dossier.path() / "clip.264";
    ASSERT_TRUE(FaitClip(flux, {"-c:v", "libx264", "-bf", "0", "-g", "10"}, "h264"));
    const codec_test::Octets trames = codec_test::ImagesFfmpeg(flux);
    const std::size_t taille = std::size_t(L) * H * 3;
    // The copies below rely on this size: 160 x 120 x 3 = 57600 bytes for each of the 1100
    // pictures. A BMP row is 480 bytes, already a multiple of four, so no padding is needed
    // between rows.
    ASSERT_EQ(trames.size(), taille * Secondes * ImagesSeconde);
    std::vector<uint8_t> bmp(TailleEnteteBmp + taille);
    EcritEnteteBmp(bmp.data(), H, L);
    const auto secondes = SecondesDetectees(Secondes * ImagesSeconde, [&](int n) {
        // ffmpeg's BGR rows top-down, turned into the codec layer's bottom-up BMP.
        for (int y = 0; y < H; ++y)
            std::memcpy(bmp.data() + TailleEnteteBmp + std::size_t(H - 1 - y) * L * 3,
                        trames.data() + taille * std::size_t(n) + std::size_t(y) * L * 3, std::size_t(L) * 3);
        echantillon.ApresImage(0, false, false, {nullptr, bmp.data(), static_cast<int32_t>(bmp.size())});
    });
    AttendRafales(secondes);
}

// The demo's recordings, as scripts/demo-media makes CAM1's (its scene, from scripts/demo-scene,
// encoded the same way), from 10:00:00 for 25 seconds: their block moves during seconds 0-1,
// 10-11 and 20-21; the clock burnt in above changes at every picture.
class ClipDemo : public Echantillons {
protected:
    // The ffmpeg source below spells the same size and rate as text. At 5 pictures a second the
    // clock moves 200 ms a picture, so every third picture is sampled.
    static constexpr int Largeur = 640, Hauteur = 360, Images = 5, Duree = 25;

    static std::string Scene()
    {
        zr8::test::ChildProcess script(std::string(ZR8_SOURCE_DIR) + "/scripts/demo-scene", {"CAM1", "36000", "5"});
        return script.readLine(20000).value_or("");
    }
    // The seconds whose sample reported motion (the playback clock moving 200 ms a picture).
    std::set<int> SecondesDetectees()
    {
        const auto flux = dossier.path() / "CAM1.264";
        const std::string scene = Scene();
        EXPECT_FALSE(scene.empty()) << "no scene from scripts/demo-scene";
        const std::string source = "smptebars=size=640x360:rate=5:duration=" + std::to_string(Duree);
        EXPECT_TRUE(codec_test::Ffmpeg({"-f", "lavfi", "-i", source, "-vf", scene, "-c:v", "libx264", "-preset",
                                        "ultrafast", "-bf", "0", "-g", "5", "-pix_fmt", "yuv420p", "-f", "h264",
                                        flux.string()}));
        const codec_test::Octets trames = codec_test::ImagesFfmpeg(flux);
        const std::size_t taille = std::size_t(Largeur) * Hauteur * 3;
        EXPECT_EQ(trames.size(), taille * Duree * Images);
        std::set<int> secondes;
        ImageRvb image{Largeur, Hauteur, std::vector<uint8_t>(taille)};
        // The size check above does not stop the test, so the loop goes through whole pictures
        // only and a short output is not read past its end.
        for (std::size_t n = 0; (n + 1) * taille <= trames.size(); ++n) {
            // ffmpeg's BGR pictures as the decoder's RGB.
            for (std::size_t i = 0; i < taille; i += 3) {
                image.pixels[i] = trames[n * taille + i + 2];
                image.pixels[i + 1] = trames[n * taille + i + 1];
                image.pixels[i + 2] = trames[n * taille + i];
            }
            if (const Remise r = Passe(image, 1000 / Images); r.nouvelle && r.nombre > 0)
                secondes.insert(static_cast<int>(n) / Images);
        }
        return secondes;
    }
    zr8::test::TempFolder dossier;
};

// With the zone the guide has the user drag, the lower half of the picture (under the clock), the
// search finds the block's moves and nothing while it stands still.
TEST_F(ClipDemo, BelowTheClockTheSearchFindsTheBlockMovesOnly)
{
    // The picture is 640x360 in a 320x240 control, so x doubles but y grows by 1.5: the drag from
    // row 120 starts the zone at row 180, half way down.
    EtatAnalyse().FixeZone(ZoneDepuisControle({0, 120}, {319, 239}, {320, 240}, {Largeur, Hauteur}));
    EtatAnalyse().ZoneAnalyseDefinie = 1;
    const std::set<int> bloc = SecondesDetectees();
    // A block moves during the first two seconds of each ten, and the sample that compares with
    // its last position may fall in the third, so remainders 0, 1 and 2 are accepted.
    for (int s : bloc)
        EXPECT_TRUE(s % 10 <= 2) << "a hit at second " << s << ", while the block stands still";
    for (int debut : {0, 10, 20})
        EXPECT_TRUE(bloc.count(debut) || bloc.count(debut + 1)) << "the move from second " << debut;
}

// Over the whole picture the clock gives a hit every second.
TEST_F(ClipDemo, OverTheWholePictureTheClockMovesEverySecond)
{
    // Samples 600 ms apart put at least one in each second, and the clock differs between any two
    // of them. One second of the 25 is left as slack, as the first sample has nothing to compare
    // with.
    EXPECT_GE(SecondesDetectees().size(), std::size_t(Duree - 1));
}

} // namespace

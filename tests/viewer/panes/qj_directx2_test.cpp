// The video panel on Qt's offscreen platform: its graph states, pictures of ffmpeg-made streams
// pushed one by one and painted, the zoom and the letter-box, the blank pictures, and pushes from
// many threads while the main thread stops and rebuilds the graphs.
#include <gtest/gtest.h>

#include <QApplication>
#include <atomic>
#include <cmath>
#include <thread>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "viewer/panes/panneau/images_noires.h"
#include "viewer/panes/panneau/qj_directx2.h"

using namespace codec_test;

namespace {

using Images = std::vector<Octets>;

// The pictures of a stream file, cut where ffprobe says each one starts.
Images Decoupe(const std::filesystem::path& flux)
{
    const Octets octets = Lit(flux);
    const auto sondees = ImagesSondees(flux);
    Images images;
    for (std::size_t i = 0; i < sondees.size(); ++i) {
        const auto debut = static_cast<std::size_t>(sondees[i].position);
        const auto fin = i + 1 < sondees.size() ? static_cast<std::size_t>(sondees[i + 1].position) : octets.size();
        images.emplace_back(octets.begin() + debut, octets.begin() + fin);
    }
    return images;
}

void Pousse(TQJDirectX2& panneau, const Octets& image, uint64_t source = 0)
{
    const auto longueur = static_cast<int32_t>(image.size());
    panneau.SetPointeur(image.data(), &longueur, source);
}

QImage Ecran(TQJDirectX2& panneau)
{
    QApplication::processEvents();
    return panneau.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// PSNR of the panel's picture against ffmpeg's top-down BGR frame of the same size.
double PsnrEcran(const QImage& ecran, const uint8_t* bgr)
{
    double somme = 0;
    for (int y = 0; y < ecran.height(); ++y)
        for (int x = 0; x < ecran.width(); ++x) {
            const QRgb p = ecran.pixel(x, y);
            const uint8_t* e = bgr + (static_cast<std::size_t>(y) * ecran.width() + x) * 3;
            for (auto [nous, eux] : {std::pair{qBlue(p), e[0]}, {qGreen(p), e[1]}, {qRed(p), e[2]}})
                somme += double(nous - eux) * double(nous - eux);
        }
    const double mse = somme / (3.0 * ecran.width() * ecran.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

bool EstNoir(const QImage& ecran)
{
    for (int y = 0; y < ecran.height(); ++y)
        for (int x = 0; x < ecran.width(); ++x) {
            const QRgb p = ecran.pixel(x, y);
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) > 8)
                return false;
        }
    return true;
}

// Share of the pixels of row y that are not black.
double PartClaireLigne(const QImage& ecran, int y)
{
    int claires = 0;
    for (int x = 0; x < ecran.width(); ++x)
        claires += qGray(ecran.pixel(x, y)) > 16;
    return double(claires) / ecran.width();
}

struct Flux {
    const char* nom;
    int32_t mode;
    std::vector<std::string> codec;
    const char* format;
};

const Flux FluxH264{"a.h264", ModeH264, {"-c:v", "libx264", "-bf", "0", "-g", "8", "-pix_fmt", "yuv420p"}, "h264"};
const Flux FluxMPG4{"a.m4v", ModeMPG4, {"-c:v", "mpeg4", "-g", "8", "-q:v", "3"}, "m4v"};
const Flux FluxMJPG{"a.mjpeg", ModeMJPG, {"-c:v", "mjpeg", "-q:v", "3"}, "mjpeg"};

class PanneauVideo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        zr8::test::guiApp();
        dossier = new zr8::test::TempFolder;
        for (const Flux* flux : {&FluxH264, &FluxMPG4, &FluxMJPG})
            ASSERT_TRUE(EncodeMire(Chemin(flux->nom), 320, 240, 12, flux->codec, flux->format));
        ASSERT_TRUE(EncodeMire(Chemin("hd.mjpeg"), 1920, 1080, 1, {"-c:v", "mjpeg"}, "mjpeg"));
    }
    static void TearDownTestSuite() { delete dossier; }
    static std::filesystem::path Chemin(const char* nom) { return dossier->path() / nom; }

    void SetUp() override
    {
        panneau.resize(320, 240);
        panneau.CreateGraph();
    }
    void Demarre(int32_t mode)
    {
        ASSERT_TRUE(panneau.ConstruitGraph(mode));
        panneau.Play();
    }
    void PousseTout(const Images& images)
    {
        for (const auto& image : images)
            Pousse(panneau, image);
    }

    static zr8::test::TempFolder* dossier;
    TQJDirectX2 panneau;
};
zr8::test::TempFolder* PanneauVideo::dossier = nullptr;

TEST_F(PanneauVideo, PicturesAreTakenOnlyWhileRunning)
{
    const Images images = Decoupe(Chemin(FluxMJPG.nom));
    ASSERT_FALSE(images.empty());
    panneau.resize(200, 100); // before the graph is built: the renderer's place is not touched
    EXPECT_EQ(panneau.RectangleFenetre, (std::array<int32_t, 4>{}));
    ASSERT_TRUE(panneau.ConstruitGraph(ModeMJPG));
    EXPECT_EQ(panneau.RectangleFenetre, (std::array<int32_t, 4>{0, 0, 200, 100}));
    Pousse(panneau, images[0]);
    EXPECT_EQ(panneau.ImagesPoussees(), 0u) << "before Play";

    panneau.Play();
    Pousse(panneau, images[0]);
    EXPECT_EQ(panneau.ImagesPoussees(), 1u);
    EXPECT_FALSE(panneau.ConstruitGraph(ModeMPG4)) << "running";
    EXPECT_EQ(panneau.ModeCodec, ModeMJPG);

    panneau.Pause();
    Pousse(panneau, images[1]);
    EXPECT_EQ(panneau.ImagesPoussees(), 1u) << "after Pause";
    panneau.Play();
    Pousse(panneau, images[1]);
    EXPECT_EQ(panneau.ImagesPoussees(), 2u) << "Pause keeps the decoder";

    panneau.Stop();
    EXPECT_FALSE(panneau.FenetreAttachee);
    Pousse(panneau, images[2]);
    panneau.Play(); // running again without a build: no decoder, nothing taken
    Pousse(panneau, images[2]);
    EXPECT_EQ(panneau.ImagesPoussees(), 2u) << "after Stop";
}

TEST_F(PanneauVideo, PushedStreamsEndOnScreenAsFfmpegDecodesThem)
{
    for (const Flux* flux : {&FluxH264, &FluxMPG4, &FluxMJPG}) {
        SCOPED_TRACE(flux->nom);
        panneau.Stop();
        Demarre(flux->mode);
        panneau.AspectRatio(true);
        const Images images = Decoupe(Chemin(flux->nom));
        ASSERT_EQ(images.size(), 12u);
        PousseTout(images);
        const Octets trames = ImagesFfmpeg(Chemin(flux->nom));
        const std::size_t trame = 320 * 240 * 3;
        ASSERT_EQ(trames.size(), 12 * trame);
        EXPECT_GT(PsnrEcran(Ecran(panneau), trames.data() + 11 * trame), 35.0);
    }
}

// Each picture keeps the camera it was pushed for: once the window shows another camera on the
// panel, the picture is no longer painted, and after Revalide it is gone for good; a graph built
// again shows nothing of the pictures before its own; a blank picture (no camera) always shows.
TEST_F(PanneauVideo, APictureOfACameraNoLongerShownIsNeverPaintedAgain)
{
    const Images images = Decoupe(Chemin(FluxMJPG.nom));
    ASSERT_GE(images.size(), 2u);
    uint64_t montree = 7;
    panneau.SourceValide = [&montree](uint64_t source) { return source == montree; };
    Demarre(ModeMJPG);
    Pousse(panneau, images[0], 7);
    EXPECT_FALSE(EstNoir(Ecran(panneau))) << "the camera shown";
    montree = 8;
    EXPECT_TRUE(EstNoir(Ecran(panneau))) << "the pane changed camera";
    montree = 7;
    EXPECT_FALSE(EstNoir(Ecran(panneau))) << "nothing dropped without Revalide";
    montree = 8;
    panneau.Revalide();
    montree = 7;
    EXPECT_TRUE(EstNoir(Ecran(panneau))) << "dropped by Revalide";

    Pousse(panneau, images[1], 7);
    EXPECT_FALSE(EstNoir(Ecran(panneau)));
    panneau.Stop();
    ASSERT_TRUE(panneau.ConstruitGraph(ModeMJPG));
    panneau.Play();
    EXPECT_TRUE(EstNoir(Ecran(panneau))) << "a new graph before its first picture";

    montree = 8;
    Pousse(panneau, images[1], 0);
    EXPECT_FALSE(EstNoir(Ecran(panneau))) << "a picture of no camera";
}

// An odd width is converted one pixel narrower (the fast conversion path): the picture is the
// stream's own over every column but the last, which stays black.
TEST_F(PanneauVideo, AnOddWidthShowsThePictureAndABlackLastColumn)
{
    panneau.resize(321, 240);
    Demarre(ModeH264);
    panneau.AspectRatio(true);
    PousseTout(Decoupe(Chemin(FluxH264.nom)));
    const QImage ecran = Ecran(panneau);
    const Octets trames = ImagesFfmpeg(Chemin(FluxH264.nom));
    const std::size_t trame = 320 * 240 * 3;
    ASSERT_EQ(trames.size(), 12 * trame);
    EXPECT_GT(PsnrEcran(ecran.copy(0, 0, 320, 240), trames.data() + 11 * trame), 35.0);
    EXPECT_TRUE(EstNoir(ecran.copy(320, 0, 1, 240)));
}

TEST_F(PanneauVideo, BytesOfAnotherCodecOrNoPictureAreDropped)
{
    Demarre(ModeH264);
    const Images mpeg4 = Decoupe(Chemin(FluxMPG4.nom));
    const Octets bruit(5000, 0x5A);
    PousseTout(mpeg4);
    Pousse(panneau, bruit);
    EXPECT_TRUE(EstNoir(Ecran(panneau)));
    int32_t largeur = -1, hauteur = -1;
    panneau.GetSize(&largeur, &hauteur);
    EXPECT_EQ(largeur, 0);
    PousseTout(Decoupe(Chemin(FluxH264.nom)));
    EXPECT_FALSE(EstNoir(Ecran(panneau)));
}

// A pane's graph is built the same for every stream: whole JPEG pictures (the slow-link
// playback's) are decoded whatever the graph's codec.
TEST_F(PanneauVideo, WholeJpegPicturesAreDecodedInAGraphOfAnotherCodec)
{
    Demarre(ModeH264);
    PousseTout(Decoupe(Chemin(FluxMJPG.nom)));
    EXPECT_FALSE(EstNoir(Ecran(panneau)));
    int32_t largeur = 0, hauteur = 0;
    panneau.GetSize(&largeur, &hauteur);
    EXPECT_EQ(largeur, 320);
}

// The panel's photo is its decoder's last picture at the stream's own size, whatever the panel's
// size, zoom or letter-box; once the decoder is dropped the panel shows no picture, and gives none.
TEST_F(PanneauVideo, ThePhotoIsTheLastPictureAtTheStreamsOwnSize)
{
    panneau.resize(96, 54);
    for (const Flux* flux : {&FluxH264, &FluxMPG4, &FluxMJPG}) {
        SCOPED_TRACE(flux->nom);
        panneau.Stop();
        Demarre(flux->mode);
        panneau.SetZoom(25, 25, 50, 50);
        PousseTout(Decoupe(Chemin(flux->nom)));
        const QImage photo = panneau.ImagePhoto().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(photo.size(), QSize(320, 240));
        const Octets trames = ImagesFfmpeg(Chemin(flux->nom));
        const std::size_t trame = 320 * 240 * 3;
        EXPECT_GT(PsnrEcran(photo, trames.data() + 11 * trame), 35.0) << "the last picture pushed";
        EXPECT_LT(PsnrEcran(photo, trames.data() + 6 * trame), 30.0) << "not an earlier one";
    }
    panneau.SetZoom(0, 0, 0, 0);
    panneau.Stop();
    EXPECT_TRUE(panneau.ImagePhoto().isNull());
}

TEST_F(PanneauVideo, ZoomGivesTheCropSize)
{
    Demarre(ModeMJPG);
    PousseTout(Decoupe(Chemin("hd.mjpeg")));
    struct Cas {
        int32_t x, y, w, h, largeur, hauteur;
    };
    for (const Cas& c : {Cas{0, 0, 100, 100, 1920, 1080}, Cas{10, 10, 0, 50, 1920, 1080},
                         Cas{10, 10, 50, 0, 1920, 1080}, Cas{25, 25, 50, 50, 960, 540},
                         Cas{75, 75, 50, 50, 480, 270}, Cas{33, 0, 33, 100, 633, 1080}}) {
        panneau.SetZoom(c.x, c.y, c.w, c.h);
        int32_t largeur = 0, hauteur = 0;
        panneau.GetSize(&largeur, &hauteur);
        EXPECT_EQ(largeur, c.largeur) << c.x << "," << c.y << "," << c.w << "," << c.h;
        EXPECT_EQ(hauteur, c.hauteur) << c.x << "," << c.y << "," << c.w << "," << c.h;
    }
}

TEST_F(PanneauVideo, LetterBoxKeepsTheShapeAndStretchFillsThePanel)
{
    panneau.resize(400, 400);
    Demarre(ModeMJPG);
    const Images hd = Decoupe(Chemin("hd.mjpeg"));
    PousseTout(hd);
    QImage ecran = Ecran(panneau);
    EXPECT_EQ(PartClaireLigne(ecran, 20), 0) << "letter-box: a black band above the picture";
    EXPECT_GT(PartClaireLigne(ecran, 200), 0.5);

    panneau.AspectRatio(true);
    PousseTout(hd);
    ecran = Ecran(panneau);
    EXPECT_GT(PartClaireLigne(ecran, 20), 0.5) << "stretched over the whole panel";
}

TEST_F(PanneauVideo, ClearPushesTheBlankPictureOfTheCodec)
{
    struct Cas {
        const Flux* flux;
        uint64_t poussees;
    };
    for (const Cas& c : {Cas{&FluxMJPG, 1}, Cas{&FluxH264, 4}, Cas{&FluxMPG4, 1}}) {
        SCOPED_TRACE(c.flux->nom);
        panneau.Stop();
        EXPECT_FALSE(panneau.Clear()) << "stopped: nothing pushed";
        Demarre(c.flux->mode);
        PousseTout(Decoupe(Chemin(c.flux->nom)));
        ASSERT_FALSE(EstNoir(Ecran(panneau)));
        const uint64_t avant = panneau.ImagesPoussees();
        EXPECT_FALSE(panneau.Clear());
        EXPECT_EQ(panneau.ImagesPoussees() - avant, c.poussees);
        EXPECT_TRUE(EstNoir(Ecran(panneau)));
    }
    EXPECT_EQ(panneau.TamponEffacement, Octets(BlackMPG4.begin(), BlackMPG4.end()));
}

TEST_F(PanneauVideo, ClearCutsTheBlankH264AtItsStartCodes)
{
    // The key piece runs to the first P picture's 4-byte start code, its leading zero left out.
    int32_t fin = 0;
    ASSERT_EQ(panneau.ChercheImageH264(BlackH264.data(), static_cast<int32_t>(BlackH264.size())), 1);
    fin = panneau.FinImage;
    EXPECT_EQ(panneau.DebutImage, 1);
    EXPECT_EQ(BlackH264[fin - 1], 0);
    EXPECT_EQ(BlackH264[fin + 3] & 0x1F, 1) << "a P slice follows";
    // Nothing found: the last end is kept.
    EXPECT_EQ(panneau.ChercheImageH264(BlackH264.data(), 6), -1);
    EXPECT_EQ(panneau.FinImage, fin);
}

TEST(PanneauxVideo, ManyThreadsPushWhileTheGraphsAreStoppedAndRebuilt)
{
    zr8::test::guiApp();
    zr8::test::TempFolder dossier;
    ASSERT_TRUE(EncodeMire(dossier / "p.mjpeg", 64, 48, 4, {"-c:v", "mjpeg"}, "mjpeg"));
    const Images images = Decoupe(dossier / "p.mjpeg");
    ASSERT_EQ(images.size(), 4u);

    constexpr int Nombre = 16;
    std::vector<std::unique_ptr<TQJDirectX2>> panneaux;
    for (int i = 0; i < Nombre; ++i) {
        panneaux.push_back(std::make_unique<TQJDirectX2>());
        panneaux.back()->resize(32, 24);
        panneaux.back()->CreateGraph();
        ASSERT_TRUE(panneaux.back()->ConstruitGraph(ModeMJPG));
        panneaux.back()->Play();
    }
    std::atomic<bool> fini{false};
    std::array<std::atomic<uint64_t>, Nombre> essais{};
    std::vector<std::thread> threads;
    for (int i = 0; i < Nombre; ++i)
        threads.emplace_back([&, i] {
            for (std::size_t n = 0; !fini; ++n) {
                Pousse(*panneaux[i], images[n % images.size()]);
                ++essais[i];
            }
        });
    for (int tour = 0; tour < 6; ++tour) {
        std::array<uint64_t, Nombre> prises{}, essaisArret{};
        for (int i = 0; i < Nombre; ++i) {
            panneaux[i]->StopGraph();
            prises[i] = panneaux[i]->ImagesPoussees();
            essaisArret[i] = essais[i];
        }
        QApplication::processEvents();
        for (int i = 0; i < Nombre; ++i) {
            while (essais[i] < essaisArret[i] + 2)
                std::this_thread::yield();
            EXPECT_EQ(panneaux[i]->ImagesPoussees(), prises[i]) << "a push after Stop returned";
            ASSERT_TRUE(panneaux[i]->ConstruitGraph(ModeMJPG));
            panneaux[i]->Play();
        }
    }
    fini = true;
    for (auto& t : threads)
        t.join();
    QApplication::processEvents();
}

} // namespace

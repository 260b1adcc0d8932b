// The comparison players over MJPEG minutes and films of real JPEG pictures: the partial minute
// and the seek by second, still pictures, the end of a film, slow motion, steps while paused,
// superposition, the logo of a missing minute, and play without any pane picture buffer.
#include "comparaison_fixture.h"

#include <memory>

#include "libs/codec/entete_bmp.h"
#include "support/attente.h"
#include "viewer/recordings/comparaison/th_comparer.h"

using namespace comparaison_test;

namespace {

// A generous limit for slow machines. The waits return as soon as their condition holds, so a
// passing test does not take this long.
constexpr int AttenteMs = 20000;

class ThComparerTest : public ComparaisonTest {
protected:
    // The returned reference stays valid when the vector grows, because the vector moves its
    // pointers and not the players.
    Th_Comparer& Demarre(int joueur, OutilsComparaison outils = {})
    {
        joueurs.push_back(std::make_unique<Th_Comparer>(false, joueur, horloge, std::move(outils)));
        return *joueurs.back();
    }
    // The change runs inside `Voie`, so fields set together reach the player as one request. The 0
    // is returned because `Voie` passes on the result of what it runs.
    static void Demande(int voie, const std::function<void(FicheVoie&)>& change)
    {
        Voie(voie, [&](FicheVoie& f) {
            change(f);
            return 0;
        });
    }
    static double Avancement(int voie) { return Voie(voie, [](FicheVoie& f) { return f.AvancementMinute; }); }
    // Each test picture carries its number in its colours. Reading the numbers back gives the
    // order in which pictures were shown.
    std::vector<int> Indices(ImageEnregistree& image)
    {
        std::vector<int> r;
        for (const auto& v : image.Vues())
            r.push_back(IndexImage(v.bmp));
        return r;
    }
    std::vector<std::unique_ptr<Th_Comparer>> joueurs; // stopped before the pictures go
};

TEST_F(ThComparerTest, AStillRequestShowsOnePictureWhereThePartialMinuteAndTheSecondPlaceIt)
{
    EcritMjp(Minute("CAM1", 0), 600, 30000);  // half a minute: the end of a full one
    EcritMjp(Minute("CAM1", 1), 1200, 60000); // a full minute
    struct Cas {
        int minute, seconde;
        int index;         // the picture shown
        double avancement; // percent once it is shown
    };
    // The partial minute has 600 pictures but is counted as the second half of 1,200. Its first
    // picture is therefore number 601, or 50.08 percent. In the full minute, second 30 leads to
    // index 600, also the 601st, so the percentages match while the indices differ.
    const Cas cas[] = {
        {0, 0, 0, 601 * 100.0 / 1200},   // counts 1,200 pictures, 600 before its own
        {0, 30, 0, 601 * 100.0 / 1200},  // a partial minute always plays from its start
        {1, 30, 600, 601 * 100.0 / 1200}, // half way in, half the pictures counted
    };
    Prete(0, "CAM1");
    Demarre(0);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.minute * 100 + c.seconde);
        const std::size_t avant = image1.Nombre();
        ModifieJoueurComparaison(0, [&](JoueurComparaison& j) {
            j.Minute = c.minute;
            j.Seconde = c.seconde;
        });
        Demande(0, [](FicheVoie& f) {
            // The end flag is cleared together with the new request. Left set from the previous
            // case, it would let the wait below return before anything was shown.
            f.MinuteTerminee = 0;
            f.DemandeImagePosition = 1;
        });
        ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttenteMs));
        ASSERT_EQ(image1.Nombre(), avant + 1);
        EXPECT_NEAR(IndexImage(image1.Bmp()), c.index, 1);
        EXPECT_NEAR(Avancement(0), c.avancement, 0.1);
    }
    EXPECT_TRUE(image2.Vues().empty());
}

TEST_F(ThComparerTest, AFilmPlaysToItsLastPictureWithoutAnyPanePictureBuffer)
{
    Visu().Mots.ModeDirectX = 1; // the DirectX option for all panes
    const fs::path film = dossier.path() / "film.mjp";
    EcritMjp(film, 20, 2000);
    // In film mode the player reads the file given here, so the pane needs no camera name. The
    // duration is in seconds and matches the 2,000 ms written.
    ModifieJoueurComparaison(1, [&](JoueurComparaison& j) {
        j.ModeFilm = 1;
        j.CheminFilm = film.string();
        j.DureeFilm = 2;
    });
    Prete(1, "");
    Demande(1, [](FicheVoie& f) { f.LectureActive = 1; });
    Demarre(1);
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(1); }, AttenteMs));
    // The option is global, so it is put back before the checks and does not reach the next test.
    Visu().Mots.ModeDirectX = 0;
    const std::vector<int> indices = Indices(image2);
    ASSERT_FALSE(indices.empty());
    EXPECT_EQ(indices.front(), 0) << "the film's first picture shows";
    EXPECT_EQ(indices.back(), 19);
    EXPECT_DOUBLE_EQ(Avancement(1), 100.0);
    EXPECT_EQ(TableVoies[1].Remise.Libre(), nullptr) << "no buffer of the pane's picture hand-off taken";
}

TEST_F(ThComparerTest, PicturesFollowTheRecordedRhythmAndSlowMotionShowsAboutOneASecond)
{
    EcritMjp(Minute("CAM1", 0), 600, 60000); // 10 pictures a second
    struct Cas {
        double vitesse;
        int64_t ecart;
    };
    // 600 pictures in 60,000 ms are 100 ms apart at normal speed. At 0.02 the pictures are
    // expected one second apart.
    for (const Cas c : {Cas{1.0, 100}, Cas{0.02, 1000}}) {
        SCOPED_TRACE(c.vitesse);
        ModifieJoueurComparaison(0, [&](JoueurComparaison& j) { j.Vitesse = c.vitesse; });
        Prete(0, "CAM1");
        Demande(0, [](FicheVoie& f) {
            f.LectureActive = 1;
            f.MinuteTerminee = 0;
        });
        ImageEnregistree& image = image1;
        const std::size_t avant = image.Nombre();
        Demarre(0);
        ASSERT_TRUE(zr8::test::waitUntil([&] { return image.Nombre() >= avant + 6; }, AttenteMs));
        Demande(0, [](FicheVoie& f) { f.LectureActive = 0; });
        // Destroying the player ends its work before the pictures are read, and lets the next case
        // start a new one at its own speed.
        joueurs.clear();
        const auto vues = image.Vues();
        // The first gap after the start is left out because it includes opening the file. The
        // following four must be within a tenth of the expected gap.
        for (std::size_t i = avant + 2; i < avant + 6; ++i)
            EXPECT_NEAR(vues[i].ms - vues[i - 1].ms, c.ecart, c.ecart / 10);
        // Speed 0.02 stretches 100 ms to 5,000, and that is the interval published. It is five
        // times the 1,000 ms seen between two displays, hence the factor.
        EXPECT_EQ(Voie(0, [](FicheVoie& f) { return f.IntervalleImages; }), c.ecart * (c.vitesse < 1 ? 5 : 1));
    }
}

TEST_F(ThComparerTest, StepsWhilePausedShowTheNextAndThePreviousPicture)
{
    EcritMjp(Minute("CAM1", 0), 600, 60000);
    Prete(0, "CAM1");
    Demande(0, [](FicheVoie& f) {
        f.LectureActive = 1;
        f.LecturePause = 1;
    });
    Demarre(0);
    struct Pas {
        bool avant;
        int index;
    };
    // The first step forward shows index 0, since nothing has been shown before it. The two steps
    // back from index 2 then give 1 and 0, and going forward again gives 1.
    for (const Pas p : {Pas{true, 0}, Pas{true, 1}, Pas{true, 2}, Pas{false, 1}, Pas{false, 0}, Pas{true, 1}}) {
        const std::size_t avant = image1.Nombre();
        const double avancementAvant = Avancement(0);
        // The conditional yields the chosen field itself, so the assignment sets that request and
        // leaves the other one alone.
        Demande(0, [&](FicheVoie& f) { (p.avant ? f.DemandePas : f.DemandeImagePrecedente) = 1; });
        // The player publishes the position just after the picture: wait for both.
        ASSERT_TRUE(zr8::test::waitUntil(
            [&] { return image1.Nombre() == avant + 1 && Avancement(0) != avancementAvant; }, AttenteMs));
        EXPECT_EQ(IndexImage(image1.Bmp()), p.index);
        EXPECT_NEAR(Avancement(0), (p.index + 1) * 100.0 / 600, 1e-6);
    }
    // Held: nothing more is shown without a request.
    const std::size_t montrees = image1.Nombre();
    // At ten pictures a second, a player that ignored the pause would show about twenty more in
    // this time.
    horloge.sleepMs(2000);
    EXPECT_EQ(image1.Nombre(), montrees);
}

TEST_F(ThComparerTest, SuperpositionShowsEverySecondPictureAsTheMeanOfBoth)
{
    const fs::path film = dossier.path() / "film.mjp";
    EcritMjp(film, 10, 1000);
    // The other player shows a 32 x 32 picture of one colour; ours are 16 x 16 and are scaled.
    std::vector<uint8_t> autre(54 + 32 * 32 * 3, 0);
    EcritEnteteBmp(autre.data(), 32, 32);
    // The pixels follow the 54 header bytes in blue, green, red order. A row is 32 x 3 = 96 bytes,
    // a multiple of four, so there is no padding to step over.
    for (std::size_t i = 54; i < autre.size(); i += 3) {
        autre[i] = 200;
        autre[i + 1] = 40;
        autre[i + 2] = 20;
    }
    // The other player's picture is set before this one starts, so even the first displayed
    // picture has something to mix with.
    image2.Pose(autre);
    ModifieJoueurComparaison(0, [&](JoueurComparaison& j) {
        j.ModeFilm = 1;
        j.CheminFilm = film.string();
        j.DureeFilm = 1;
        j.Superposition = 1;
    });
    Prete(0, "");
    Demande(0, [](FicheVoie& f) { f.LectureActive = 1; });
    Demarre(0);
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttenteMs));
    const auto vues = image1.Vues();
    // The film's 10 pictures decoded from its first, every second one shown.
    ASSERT_EQ(vues.size(), 5u);
    for (std::size_t n = 0; n < vues.size(); ++n) {
        const std::vector<uint8_t>& bmp = vues[n].bmp;
        ASSERT_EQ(LitDimensionsBmp(bmp).largeur, 32);
        const int index = 2 * static_cast<int>(n);
        // For n = 2 the index is 4: blue is (20 + 200) / 2 = 110, green (0 + 40) / 2 = 20 and red
        // 60. The tolerance of 2 absorbs the JPEG losses and the rounding.
        const int attendus[3] = {(index % 50 * 5 + 200) / 2, (index / 50 * 10 + 40) / 2, (100 + 20) / 2}; // B, G, R
        // The first and the last pixel are both checked, so a picture scaled or mixed over part of
        // its area would fail.
        for (std::size_t o : {std::size_t{54}, bmp.size() - 3})
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(bmp[o + c], attendus[c], 2) << n << " " << c;
    }
}

TEST_F(ThComparerTest, AMissingMinuteShowsAJpegLogoAndABmpLogoShowsNothing)
{
    const fs::path jpeg = dossier.path() / "logo.jpg", bmp = dossier.path() / "logo.bmp";
    // The width of 48 and the index 7 identify the logo, so another picture shown by mistake would
    // not pass.
    zr8::test::writeFile(jpeg, JpegIndex(7, 48, 32));
    std::vector<uint8_t> octets(54 + 4 * 4 * 3);
    EcritEnteteBmp(octets.data(), 4, 4);
    zr8::test::writeFile(bmp, std::string(octets.begin(), octets.end()));
    struct Cas {
        fs::path logo;
        ImageEnregistree* image;
        int joueur;
        std::size_t vues;
    };
    // Each logo has its own player and its own picture record, so the JPEG shown in the first case
    // cannot hide a display in the second.
    for (const Cas& c : {Cas{jpeg, &image1, 0, 1}, Cas{bmp, &image2, 1, 0}}) {
        Prete(c.joueur, "ABSENTE");
        Demande(c.joueur, [](FicheVoie& f) { f.LectureActive = 1; });
        OutilsComparaison outils;
        // The path is copied into the callback, which therefore does not depend on the loop
        // variable while the player's thread runs.
        outils.CheminLogo = [l = c.logo] { return l; };
        Demarre(c.joueur, outils);
        ASSERT_TRUE(zr8::test::waitUntil([&] { return Terminee(c.joueur); }, AttenteMs));
        Demande(c.joueur, [](FicheVoie& f) { f.LectureActive = 0; });
        joueurs.clear();
        const auto vues = c.image->Vues();
        // This check has to stop the test, because the next lines read the first picture.
        ASSERT_GE(vues.size(), c.vues);
        if (c.vues) {
            EXPECT_EQ(LitDimensionsBmp(vues[0].bmp).largeur, 48);
            EXPECT_EQ(IndexImage(vues[0].bmp), 7);
        } else {
            EXPECT_TRUE(vues.empty());
        }
    }
}

TEST_F(ThComparerTest, APlayerOutsideZeroAndOneEndsAtOnce)
{
    Th_Comparer joueur(false, 2, horloge);
    // Only players 0 and 1 have pictures to choose, so the choice fails with -1 and the thread
    // ends on its own without being asked to stop.
    EXPECT_EQ(joueur.ChoisitImagesComparaison(), -1);
    EXPECT_TRUE(zr8::test::waitUntil([&] { return joueur.Finished(); }, AttenteMs));
}

} // namespace

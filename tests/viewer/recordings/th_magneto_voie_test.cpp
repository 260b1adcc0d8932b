// The playback channel over fixture minutes with the real codecs: the schedule at speeds 1, 2, 4
// and 16 and across a speed change, the pictures beyond the file's count, pause and steps, a
// late channel going on at the next key picture, the seek to a second, the carried bytes of an
// unfinished picture, the single picture at the position, the decoder instance shared with
// another playback thread, and MPEG-4 without the main window's picture buffer.
#include "canal_magneto_fixture.h"

#include <fstream>

#include "libs/codec/decodeurs_visualisateur.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "platform/fichier_octets.h"
#include "libs/codec/cherche_paquets.h"
#include "viewer/panes/panneau/sortie_panneau.h"

using namespace magneto_test;

namespace {

constexpr int AttenteMs = 30000;

// The gaps between the pictures taken, from the second one on.
std::vector<int64_t> Ecarts(const std::vector<ImageVue>& images)
{
    std::vector<int64_t> e;
    for (std::size_t i = 1; i < images.size(); ++i)
        e.push_back(images[i].ms - images[i - 1].ms);
    return e;
}

// Rewrites the picture count of a minute file's header.
void FixeNbImg(const fs::path& fichier, uint32_t nbImg)
{
    std::fstream f(fichier, std::ios::in | std::ios::out | std::ios::binary);
    const std::string octets = OctetsLe32(nbImg);
    f.write(octets.data(), 4);
}


// A picture is handed over once decoded, 1 ms after the one before it was due (the wait after
// each H.264 picture), then the channel waits until it is due.
int64_t Remise(double vitesse, uint32_t numero) { return EcheanceImage(60000, 1500, vitesse, numero - 1) + 1; }

// Every picture taken was handed over on the schedule, from the first one on.
void SurLHoraire(const std::vector<ImageVue>& images, double vitesse)
{
    for (std::size_t i = 1; i < images.size(); ++i)
        ASSERT_EQ(images[i].ms - images[0].ms, Remise(vitesse, images[i].numero) - Remise(vitesse, images[0].numero))
            << "picture " << images[i].numero;
}

// The pass start on the pane's clock, seen from its first picture.
int64_t Origine(const std::vector<ImageVue>& images, double vitesse)
{
    return images.front().ms - Remise(vitesse, images.front().numero);
}

} // namespace

// Speeds 1 and 2 decode every picture; at speed 2 every other one is handed over (40 ms apart),
// and a minute of 1,500 pictures ends at 30 s.
TEST_F(CanalMagnetoTest, AFullMinutePacesOnePictureAnIntervalFromThePassStart)
{
    Minutes("CAM1", CodecFlux::H264, "F");
    struct Cas {
        double vitesse;
        uint32_t pas;
        int64_t fin;
    };
    for (const Cas c : {Cas{1.0, 1, 60000}, Cas{2.0, 2, 30000}}) {
        SCOPED_TRACE(c.vitesse);
        horloges.clear();
        FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = c.vitesse});
        Voie(0, "CAM1", 2);
        Lit(0, [](FicheVoie& f) { return f.MinuteTerminee = 0; });
        HorlogeCanal& h = Horloge(0);
        Demarre(0);
        ASSERT_TRUE(zr8::test::waitUntil([&] { return h.PremiereFin() != 0; }, AttenteMs));
        canaux.clear();
        const auto images = h.Images();
        ASSERT_GE(images.size(), 1499u / c.pas);
        for (std::size_t i = 1; i < images.size(); ++i)
            ASSERT_EQ(images[i].numero, images[i - 1].numero + c.pas);
        SurLHoraire(images, c.vitesse);
        EXPECT_NEAR(h.PremiereFin() - Origine(images, c.vitesse), c.fin, 40 / c.vitesse);
        EXPECT_NEAR(images.back().avancement, 100.0, 0.5);
    }
}

// At speed 16 only key pictures (one in 25) are decoded, each handed over on its time, and the
// minute ends at 3.75 s; a file that counts fewer pictures than it holds plays its extra
// pictures without waiting.
TEST_F(CanalMagnetoTest, SpeedSixteenShowsKeyPicturesOnTheirTimeAndPicturesBeyondTheFileCountDoNotWait)
{
    Minutes("CAM1", CodecFlux::H264, "F");
    Minutes("CAM2", CodecFlux::H264, "F");
    FixeNbImg(Fichier("CAM2", 0, ".264"), 100); // 1,500 pictures in a file that counts 100
    FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = 16.0});
    Voie(0, "CAM1", 2);
    Voie(1, "CAM2", 2);
    HorlogeCanal& h = Horloge(0);
    Demarre(0);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.PremiereFin() != 0; }, AttenteMs));
    FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = 1.0});
    Demarre(1);
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(1); }, AttenteMs));
    canaux.clear();

    const auto seize = h.Images();
    ASSERT_EQ(seize.size(), 60u);
    for (const auto& i : seize)
        ASSERT_EQ((i.numero - 1) % 25, 0u) << i.numero;
    SurLHoraire(seize, 16.0);
    EXPECT_NEAR(h.PremiereFin() - Origine(seize, 16.0), 3750, 3);

    const auto au_dela = Horloge(1).Images();
    ASSERT_GE(au_dela.size(), 1499u);
    const auto e = Ecarts(au_dela);
    // 100 pictures over a minute: 600 ms apart; then as fast as they decode.
    EXPECT_EQ(e[0], 600);
    EXPECT_EQ(e[98], 600);
    for (std::size_t i = 100; i < e.size(); ++i)
        ASSERT_LE(e[i], 2) << i;
}

// From speed 1 to speed 4 at the 20th picture: the schedule goes on from that picture at the
// new speed (every 4th picture handed over, 40 ms apart) and the minute ends when its last
// picture is due at speed 4.
TEST_F(CanalMagnetoTest, ASpeedChangeMidMinuteKeepsTheScheduleFromThatPictureOn)
{
    Minutes("CAM1", CodecFlux::H264, "F");
    Voie(0, "CAM1", 2);
    HorlogeCanal& h = Horloge(0);
    h.crochet_ = [&](int64_t) {
        if (PositionMagneto().VitesseLecture == 1.0 && h.NombreImages() == 20)
            FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = 4.0});
    };
    Demarre(0);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.PremiereFin() != 0; }, AttenteMs));
    canaux.clear();
    const auto images = h.Images();
    ASSERT_GT(images.size(), 40u);
    ASSERT_EQ(images[19].numero, 20u);
    const std::vector<ImageVue> apres(images.begin() + 20, images.end());
    for (std::size_t i = 1; i < apres.size(); ++i)
        ASSERT_EQ(apres[i].numero, apres[i - 1].numero + 4);
    SurLHoraire(apres, 4.0);
    // Picture 20 keeps its 40 ms at speed 1; then the first picture 40 ms later at speed 4 is 24.
    const int64_t debut = images[19].ms + 40;
    EXPECT_EQ(apres.front().numero, 24u);
    EXPECT_EQ(apres.front().ms, debut + 30);
    EXPECT_NEAR(h.PremiereFin() - debut, EcheanceImage(60000, 1500, 4.0, 1500 - 21), 3);
}

// After steps while paused and at a new minute alike, a channel held up 400 ms does not hurry
// through the pictures it missed: it goes on at a key picture, on the schedule.
TEST_F(CanalMagnetoTest, StepsWhilePausedThenALateChannelGoesOnAtTheNextKeyPicture)
{
    Minutes("CAM1", CodecFlux::H264, "F,F");
    Voie(0, "CAM1", 2);
    Lit(0, [](FicheVoie& f) {
        f.LecturePause = 1;
        return f.PasLecture = 1000;
    });
    HorlogeCanal& h = Horloge(0);
    Demarre(0);
    for (std::size_t n = 1; n <= 3; ++n) {
        Lit(0, [](FicheVoie& f) { return f.DemandePas = 1; });
        ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() == n; }, AttenteMs));
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // 2 s of the channel's time
        ASSERT_EQ(h.NombreImages(), n) << "one picture per step";
    }
    Lit(0, [](FicheVoie& f) { return f.LecturePause = 0; });
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() >= 20; }, AttenteMs));
    h.Retarde(400);
    ASSERT_TRUE(AvanceMinute({0}));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() >= 1520; }, AttenteMs));
    h.Retarde(400);
    ASSERT_TRUE(AvanceMinute({0}));
    canaux.clear();

    const auto images = h.Images();
    for (int minute : {0, 1}) {
        SCOPED_TRACE(minute);
        // The pictures of the minute from the first one after the delay.
        std::vector<ImageVue> m;
        for (const auto& i : images)
            if (i.minute == minute)
                m.push_back(i);
        std::size_t apres = 5; // past the steps and the minute's start
        while (apres < m.size() && m[apres].ms - m[apres - 1].ms < 400)
            ++apres;
        ASSERT_LT(apres + 10, m.size()) << "the delay is seen";
        // The picture decoded when the delay came may still be shown late; then the channel
        // passes over the rest up to a key picture it shows on time.
        EXPECT_GE(m[apres + 1].numero - m[apres - 1].numero, 10u) << m[apres].numero;
        for (std::size_t i = apres + 2; i < apres + 10; ++i)
            EXPECT_EQ(m[i].ms - m[i - 1].ms, 40) << "no hurry: " << m[i].numero;
    }
}

TEST_F(CanalMagnetoTest, StartAtSecondThirtyShowsTheFirstKeyPictureAfterTheMiddle)
{
    Minutes("CAM1", CodecFlux::H264, "F");
    FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 30, .VitesseLecture = 1.0});
    Voie(0, "CAM1", 2);
    HorlogeCanal& h = Horloge(0);
    h.garderOctets = true;
    Demarre(0);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() >= 1; }, AttenteMs));
    canaux.clear();
    const ImageVue premiere = h.Images().front();
    EXPECT_GE(premiere.avancement, 50.0);
    EXPECT_LT(premiere.avancement, 51.0);

    // The same picture decoded alone: the first key picture from the middle of the file.
    const std::string fichier = *zr8::readFileBytes(Fichier("CAM1", 0, ".264"));
    const std::size_t milieu = fichier.size() * 30 / 60;
    const auto* d = reinterpret_cast<const uint8_t*>(fichier.data()) + milieu;
    const auto n = static_cast<int32_t>(fichier.size() - milieu);
    int32_t passees = 0;
    const int32_t cle = ZELH264_ChercheImageRef(d, n, &passees, ImageRefMagneto);
    ASSERT_GE(cle, 0);
    ASSERT_EQ(ZELH264_InitDecodeur(60), 0);
    std::vector<uint8_t> image(ThMagnetoVoie::TailleImageVoie);
    int32_t taille = 0, utilises = 0, hauteur = 0, largeur = 0;
    ASSERT_EQ(ZELH264_DecodePaquet(60, d + cle, n - cle, image.data(), &taille, &utilises, 0, &hauteur, &largeur), 0);
    ZELH264_FermeDecodeur(60);
    EXPECT_EQ(premiere.octets, std::string(reinterpret_cast<const char*>(image.data()), taille));
}

// A recording with B-frames plays as one without: each picture handed over is the picture of
// ffmpeg's own decode of its number in the pass. At speed 1 every picture of the minute is shown,
// the ones the decoder reorders at the minute's end too, but the last in decoding order, whose end
// no next picture shows (with B-frames a picture of the last group: the ones after it come one
// early); at speed 16 each key picture shown (one in 20: 40 ms apart) is the one of its time, the
// first one first.
TEST_F(CanalMagnetoTest, ARecordingWithBFramesPlaysInPresentationOrder)
{
    struct Flux {
        const char* nom;
        const char* parametres;
        bool bImages;
        codec_test::Octets ffmpeg;
    };
    std::vector<Flux> flux{{"CAM1", "bframes=2:scenecut=0", true, {}}, {"CAM2", "bframes=0:scenecut=0", false, {}}};
    for (Flux& f : flux) {
        const fs::path media = dossier.path() / (std::string(f.nom) + ".264");
        ASSERT_TRUE(codec_test::EncodeMire(media, recorder_test::Largeur, recorder_test::Hauteur, 50,
                                           {"-c:v", "libx264", "-g", "10", "-x264-params", f.parametres}, "h264"));
        f.ffmpeg = codec_test::ImagesFfmpeg(media);
        ASSERT_EQ(f.ffmpeg.size(), 50u * recorder_test::Largeur * recorder_test::Hauteur * 3);
        Minutes(f.nom, CodecFlux::H264, "P2000", media);
    }
    struct Cas {
        double vitesse;
        uint32_t pas;    // the pictures from one shown to the next
        std::size_t vues;
    };
    for (const Flux& f : flux)
        for (const Cas c : {Cas{1.0, 1, 49}, Cas{16.0, 20, 3}}) {
            SCOPED_TRACE(std::string(f.parametres) + " x" + std::to_string(int(c.vitesse)));
            horloges.clear();
            FixePositionMagneto(
                {.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = c.vitesse});
            Voie(0, f.nom, 2);
            Lit(0, [](FicheVoie& v) { return v.MinuteTerminee = 0; });
            HorlogeCanal& h = Horloge(0);
            h.garderOctets = true;
            Demarre(0);
            ASSERT_TRUE(zr8::test::waitUntil([&] { return h.PremiereFin() != 0; }, AttenteMs));
            canaux.clear();
            const auto images = h.Images();
            ASSERT_EQ(images.size(), c.vues);
            int avance = 0; // 1 past the picture not decoded
            for (std::size_t i = 0; i < images.size(); ++i) {
                const auto* bmp = reinterpret_cast<const uint8_t*>(images[i].octets.data());
                ASSERT_EQ(images[i].octets.size(),
                          std::size_t(54 + recorder_test::Largeur * recorder_test::Hauteur * 3));
                EXPECT_EQ(images[i].numero, 1 + i * c.pas);
                const codec_test::ImageProche proche =
                    codec_test::ImageLaPlusProche(bmp, f.ffmpeg, recorder_test::Largeur, recorder_test::Hauteur);
                const int numero = int(images[i].numero) - 1;
                if (proche.indice == numero + 1 && avance == 0 && f.bImages && numero >= 40)
                    avance = 1;
                EXPECT_EQ(proche.indice, numero + avance) << i;
                EXPECT_GT(proche.psnr, 40.0) << i;
            }
        }
}

TEST_F(CanalMagnetoTest, AnUnfinishedMpeg4PictureIsCarriedIntoTheNextMinuteWhichIsNotSeeked)
{
    Minutes("CAM1", CodecFlux::Mpeg4, "C,F");
    Voie(0, "CAM1", 0);
    ThMagnetoVoie& canal = Demarre(0);
    HorlogeCanal& h = Horloge(0);
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttenteMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the last picture taken
    const int32_t reserve = canal.LongueurReserve;
    EXPECT_GT(reserve, 0);
    EXPECT_LT(reserve, 100000);
    const std::size_t avant = h.NombreImages();
    EXPECT_GT(avant, 1400u);
    ASSERT_TRUE(AvanceMinute({0}, 30));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() > avant; }, AttenteMs));
    canaux.clear();
    EXPECT_LT(h.Images()[avant].avancement, 1.0) << "read from its start, after the carried bytes";
    const std::string trace = Trace(0);
    EXPECT_NE(trace.find("Mise en RESERVE = " + std::to_string(reserve)), std::string::npos);
    EXPECT_NE(trace.find("READ "), std::string::npos);
    EXPECT_NE(trace.find("(" + std::to_string(reserve) + ") / "), std::string::npos);
}

// The picture at the position, shown once without playing the minute.
TEST_F(CanalMagnetoTest, ThePictureAtThePositionOnce)
{
    Minutes("CAM1", CodecFlux::Mpeg4, "F");
    for (const bool directX : {true, false}) {
        SCOPED_TRACE(directX);
        horloges.clear();
        Visu().Mots.ModeDirectX = directX ? 1 : 0;
        Voie(0, "CAM1", 0);
        Lit(0, [](FicheVoie& f) {
            f.LectureActive = 0;
            return f.DemandeImagePosition = 1;
        });
        HorlogeCanal& h = Horloge(0);
        Demarre(0);
        ASSERT_TRUE(zr8::test::waitUntil(
            [] { return Lit(0, [](FicheVoie& f) { return f.DemandeImagePosition == 0; }); }, AttenteMs));
        if (!directX) {
            ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() == 1; }, AttenteMs));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        canaux.clear();
        EXPECT_EQ(h.NombreImages(), directX ? 0u : 1u);
        const std::string trace = Trace(0);
        EXPECT_EQ(trace.find("FINI 2") != std::string::npos, !directX);
        EXPECT_EQ(trace.find("Film OK") != std::string::npos, !directX);
        // The picture has not played the minute: playback started now would play it.
        EXPECT_EQ(Lit(0, [](FicheVoie& f) { return f.MinuteTerminee; }), 0);
        fs::remove(FichierTrace(0, ThMagnetoVoie::UniteTrace));
    }
}

// A picture asked at a minute that is not recorded ends its turn on the pane's logo: the channel
// takes up the next request at once (it does not keep retrying the minute, following whatever
// position the main thread passes through), lets the playback decoder go meanwhile, and shows
// the picture of a recorded minute asked next.
TEST_F(CanalMagnetoTest, APictureAskedAtAMissingMinuteEndsItsTurnAndTheNextRequestIsTakenUp)
{
    Minutes("CAM1", CodecFlux::Mpeg4, "-,F");
    FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = 1.0});
    Voie(0, "CAM1", 0);
    const auto demande = [] {
        Lit(0, [](FicheVoie& f) {
            f.LectureActive = 0;
            return f.DemandeImagePosition = 1;
        });
    };
    const auto prise = [] {
        return zr8::test::waitUntil(
            [] { return Lit(0, [](FicheVoie& f) { return f.DemandeImagePosition == 0; }); }, AttenteMs);
    };
    demande();
    HorlogeCanal& h = Horloge(0);
    ThMagnetoVoie& canal = Demarre(0);
    ASSERT_TRUE(prise());
    ASSERT_TRUE(zr8::test::waitUntil([&] { return logos[0] > 0; }, AttenteMs)) << "the logo of the missing minute";
    demande();
    ASSERT_TRUE(prise()) << "the request after a missing minute is taken up";
    EXPECT_TRUE(zr8::test::waitUntil([&] { return !canal.DecodeurPris && TableVoies[0].DecodeurLectureOuvert == 0; },
                                     AttenteMs));
    EXPECT_EQ(h.NombreImages(), 0u);

    // The second turn may still be on its way when the position moves (its request is taken up
    // before it reads the position): it may show the recorded minute's picture too, just before
    // the third turn does, so the count may pass 1 between two looks.
    FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 1, .Seconde = 0, .VitesseLecture = 1.0});
    demande();
    ASSERT_TRUE(prise());
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() >= 1; }, AttenteMs))
        << "the recorded minute's picture";
    canaux.clear();
}

TEST_F(CanalMagnetoTest, TheDecoderInstanceHeldByAnotherThreadIsWaitedForAndReleasedAtTheEnd)
{
    Minutes("CAM1", CodecFlux::H264, "F");
    Voie(0, "CAM1", 2);
    TableVoies[0].DecodeurLectureOuvert = 1;
    HorlogeCanal& h = Horloge(0);
    ThMagnetoVoie& canal = Demarre(0);
    // However long the start takes on a loaded machine, the turn takes the pane's hand-off
    // buffers and then waits for the decoder, showing nothing.
    ASSERT_TRUE(zr8::test::waitUntil([] { return TableVoies[0].Remise.Libre() != nullptr; }))
        << "the turn took the pane's hand-off buffers";
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // 5 s of the channel's time at least
    EXPECT_EQ(h.NombreImages(), 0u);
    EXPECT_FALSE(canal.DecodeurPris);
    Lit(0, [](FicheVoie& f) { return f.LectureActive = 0; });
    ASSERT_TRUE(zr8::test::waitUntil([] { return TableVoies[0].Remise.Libre() == nullptr; }))
        << "a turn that never got the decoder gives the pane's hand-off buffers back too";
    Lit(0, [](FicheVoie& f) { return f.LectureActive = 1; });
    TableVoies[0].DecodeurLectureOuvert = 0;
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() >= 5; }, AttenteMs));
    EXPECT_TRUE(canal.DecodeurPris);
    EXPECT_EQ(TableVoies[0].DecodeurLectureOuvert.load(), 1);
    canaux.clear();
    EXPECT_EQ(TableVoies[0].DecodeurLectureOuvert.load(), 0);
    EXPECT_EQ(TableVoies[0].Remise.Libre(), nullptr) << "the pane's hand-off buffers given back";
    EXPECT_NE(Trace(0).find("Init Encodeur : \xC3\xA9tape 2 = 0"), std::string::npos);
}

TEST_F(CanalMagnetoTest, Mpeg4PlaysWithTheDirectXOptionForAllPanes)
{
    Minutes("CAM1", CodecFlux::Mpeg4, "F");
    Visu().Mots.ModeDirectX = 1;
    OutilsMagneto outils = Outils();
    outils.GraphesDirectXCrees = [] { return true; };
    Voie(0, "CAM1", 0);
    HorlogeCanal& h = Horloge(0);
    Demarre(0, outils);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() >= 10; }, AttenteMs));
    canaux.clear();
    EXPECT_EQ(Trace(0).find("PAS ALLOU"), std::string::npos);
}

namespace {

// The pane's video panel as the channel sees it: which surface is in front and what was asked.
class PanneauEnregistre final : public SortiePanneau {
public:
    bool SurPanneau() override { return devant.load(); }
    void Montre(bool panneau) override { devant = panneau; }
    void Pousse(const uint8_t*, int32_t, uint64_t) override {}
    void Zoom(int32_t, int32_t, int32_t, int32_t) override {}
    void BasculePanneau(int32_t codec) override
    {
        ++bascules;
        codecBascule = codec;
        devant = true;
    }
    void RetourImage(int32_t) override
    {
        ++retours;
        devant = false;
    }
    void Dimensionne() override {}
    std::atomic<bool> devant{false};
    std::atomic<int> bascules{0}, retours{0};
    std::atomic<int32_t> codecBascule{-1};
};

} // namespace

TEST_F(CanalMagnetoTest, ThePanelRouteConnectsOnceAndLeavesOnStop)
{
    Minutes("CAM1", CodecFlux::H264, "F");
    Visu().Mots.ModeDirectX = 1;
    Voie(0, "CAM1", 2);
    PanneauEnregistre panneau;
    std::atomic<int> envois{0};
    std::atomic<bool> cleRequise{false};
    OutilsMagneto outils = Outils();
    outils.Fenetres.Panneau = [&](int, int slot) { return slot == 0 ? &panneau : nullptr; };
    // The picture-output module's part: one whole picture of the data to the panel.
    outils.Sorties.EnvoieImageDX = [&](AffichageMagneto& a, const uint8_t* d, int32_t n, int32_t* consomme, int genre) {
        EXPECT_EQ(genre, ImageDXH264);
        if (envois == 0)
            cleRequise = a.CleRequise;
        bool suivanteCle = false;
        *consomme = 0;
        if (CherchePaquetH264(d, n, false, consomme, &suivanteCle) < 0)
            return -1;
        a.CleRequise = false;
        ++envois;
        return 0;
    };
    HorlogeCanal& h = Horloge(0);
    Demarre(0, outils);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return envois.load() >= 50; }, AttenteMs));
    EXPECT_EQ(panneau.bascules.load(), 1);
    EXPECT_EQ(panneau.codecBascule.load(), 2);
    EXPECT_TRUE(cleRequise) << "the panel's first picture must be a key picture";
    EXPECT_EQ(h.NombreImages(), 0u) << "nothing for the overlay on the panel route";

    TableVoies[0].ArretLecture = 1;
    Lit(0, [](FicheVoie& f) { return f.LectureActive = 0; });
    ASSERT_TRUE(zr8::test::waitUntil([&] { return panneau.retours.load() == 1; }, AttenteMs));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return logos[0].load() == 1; }, AttenteMs));
    canaux.clear();
    EXPECT_EQ(TableVoies[0].ArretLecture.load(), 0) << "the request is taken";
    const std::string trace = Trace(0);
    EXPECT_NE(trace.find("DX : Connexion => 1"), std::string::npos);
    EXPECT_NE(trace.find("DX : D\xC3\xA9" "connexion"), std::string::npos);
    EXPECT_EQ(Occurrences(trace, "Init Encodeur"), 0u) << "the panel decodes";
}

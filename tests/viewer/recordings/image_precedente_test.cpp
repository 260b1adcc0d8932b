// The step back of the playback channel while paused, over numbered minutes (each picture's
// number held in its brightness) in H.264 (with and without B-pictures), MPEG-4 and MJPEG:
// Previous shows the picture before the one shown, also across a key picture, Next then shows the
// same picture again, the progress follows both ways, and at a minute's first picture Previous
// holds; on the video panel likewise.
#include "canal_magneto_fixture.h"

#include <cmath>

#include "media_numerote.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/recordings/canal/synchro_magneto.h"

using namespace magneto_test;

namespace {

constexpr int AttentePasMs = 30000;
constexpr int LargeurNumeros = 160, HauteurNumeros = 96, ImagesMedia = 50;

struct Codec {
    const char* nom;
    CodecFlux flux;
    int32_t codec;
    const char* extension;
    std::vector<std::string> ffmpeg;
    const char* format;
};

const std::vector<Codec>& Codecs()
{
    static const std::vector<Codec> codecs{
        {"H264", CodecFlux::H264, 2, ".264", {"-pix_fmt", "yuv420p", "-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264"},
        {"MPEG4", CodecFlux::Mpeg4, 0, ".m4v", {"-pix_fmt", "yuv420p", "-c:v", "mpeg4", "-bf", "0", "-g", "25", "-q:v", "2"},
         "m4v"},
        {"MJPEG", CodecFlux::Mjpeg, 1, ".mjpeg", {"-pix_fmt", "yuvj420p", "-c:v", "mjpeg", "-q:v", "2"}, "mjpeg"},
        {"H264B", CodecFlux::H264, 2, ".264",
         {"-pix_fmt", "yuv420p", "-c:v", "libx264", "-g", "25", "-x264-params", "bframes=2:b-adapt=0:scenecut=0"},
         "h264"},
    };
    return codecs;
}

class ImagePrecedente : public CanalMagnetoTest {
protected:
    // Pane 0 plays the numbered minutes of the codec, paused from its start, and every picture it
    // shows is noted: a BMP handed to the overlay, or a JPEG picture decoded for the pane.
    void Lance(const Codec& c, const std::string& minutes, double vitesse = 1.0, bool enPause = true,
               std::function<void(int64_t)> crochet = {})
    {
        FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = vitesse});
        Lit(0, [](FicheVoie& f) { return f.MinuteTerminee = 0; });
        static zr8::test::TempFolder medias;
        media = FaitMediaNumerote(medias.path() / (std::string("numeros_") + c.nom + c.extension),
                                  {LargeurNumeros, HauteurNumeros, 25, ImagesMedia}, c.ffmpeg, c.format);
        Minutes("CAM1", c.flux, minutes, media.flux);
        Voie(0, "CAM1", c.codec);
        Lit(0, [enPause](FicheVoie& f) {
            f.LecturePause = enPause ? 1 : 0;
            return f.PasLecture = 40;
        });
        Horloge(0).crochet_ = std::move(crochet);
        OutilsMagneto outils = Outils();
        const auto extrait = outils.Sorties.ExtraitImageMJPEG;
        outils.Sorties.ExtraitImageMJPEG = [this, extrait](AffichageMagneto& a, const uint8_t* d, int32_t n,
                                                          int32_t* consomme, int32_t* h, int32_t* l, bool unique) {
            const int r = extrait(a, d, n, consomme, h, l, unique);
            const ImageRvb& i = a.ImageJpeg;
            if (r == 0 && !i.pixels.empty()) {
                std::lock_guard g(verrou);
                jpeg.push_back(i.pixels[(std::size_t(i.hauteur / 2) * i.largeur + i.largeur / 2) * 3 + 1]);
            }
            return r;
        };
        Horloge(0).garderOctets = true;
        canal = &Demarre(0, std::move(outils));
        codec = c.codec;
    }
    std::size_t Vues()
    {
        std::lock_guard g(verrou);
        return codec == 1 ? jpeg.size() : Horloge(0).NombreImages();
    }
    // The number of the last picture shown (0..49), from its brightness.
    int Derniere()
    {
        if (codec == 1) {
            std::lock_guard g(verrou);
            return jpeg.empty() ? -1 : NumeroDuVert(media, jpeg.back());
        }
        const auto images = Horloge(0).Images();
        return images.empty() ? -1 : NumeroDuVert(media, VertBmp(images.back().octets));
    }
    // One request of the controls; the number of the picture it shows, -1 when it shows none.
    int Demande(bool avant)
    {
        const std::size_t vues = Vues();
        Lit(0, [avant](FicheVoie& f) { return (avant ? f.DemandePas : f.DemandeImagePrecedente) = 1; });
        if (!zr8::test::waitUntil([&] { return Vues() > vues; }, avant ? AttentePasMs : 300))
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(30)); // 3 s of the channel's time
        EXPECT_EQ(Vues(), vues + 1) << "one picture per request";
        return Derniere();
    }
    int Suivante() { return Demande(true); }
    int Precedente() { return Demande(false); }
    static double Avancement() { return Lit(0, [](FicheVoie& f) { return f.AvancementMinute; }); }

    MediaNumerote media;
    ThMagnetoVoie* canal = nullptr;
    int32_t codec = 0;
    std::mutex verrou;
    std::vector<int> jpeg;
};

} // namespace

// Paused on picture 27 of the minute (number 26 of the stream; pictures 1 and 26 are key
// pictures): Previous shows picture 26, then 25 across the key picture (decoded again from
// picture 1), then 24; Next shows 25 and 26 again; the progress moves by one picture each way.
TEST_F(ImagePrecedente, PreviousShowsThePictureBeforeAndNextTheSameAgainInEachCodec)
{
    const double parImage = 100.0 / 1500;
    for (const Codec& c : Codecs()) {
        SCOPED_TRACE(c.nom);
        Lance(c, "F");
        for (int n = 0; n < 27; ++n)
            ASSERT_EQ(Suivante(), n);
        // The progress is the time of the picture shown: picture n of the minute at n x 40 ms.
        EXPECT_NEAR(Avancement(), 26 * parImage, 1e-6);
        EXPECT_EQ(Precedente(), 25);
        EXPECT_NEAR(Avancement(), 25 * parImage, 1e-6);
        EXPECT_EQ(Precedente(), 24);
        EXPECT_EQ(Precedente(), 23);
        EXPECT_NEAR(Avancement(), 23 * parImage, 1e-6);
        EXPECT_EQ(Suivante(), 24);
        EXPECT_EQ(Suivante(), 25);
        EXPECT_NEAR(Avancement(), 25 * parImage, 1e-6);
        EXPECT_EQ(Precedente(), 24);
        EXPECT_EQ(Suivante(), 25);
        canaux.clear();
        horloges.clear();
        std::lock_guard g(verrou);
        jpeg.clear();
    }
}

// At the first picture of a minute's pass Previous holds: the picture stays, and Next goes on
// from it. Stepped to the end of minute 0 and paused, the channel opens minute 1 and holds before
// its first picture, then Previous holds too; once minute 1's first picture is shown, Previous
// holds on it, and after Next comes back to it. (MPEG-4 carries the last picture of minute 0,
// whose end only minute 1's first bytes show, into minute 1: it is the first picture of that
// pass.)
TEST_F(ImagePrecedente, AtAMinutesFirstPicturePreviousHolds)
{
    for (const Codec& c : Codecs()) {
        SCOPED_TRACE(c.nom);
        Lance(c, "F,F");
        ASSERT_EQ(Suivante(), 0);
        EXPECT_EQ(Precedente(), -1) << "holds at the minute's first picture";
        EXPECT_EQ(Derniere(), 0);
        EXPECT_EQ(Suivante(), 1);
        EXPECT_EQ(Precedente(), 0);
        // The rest of minute 0 played, paused again at its end.
        Lit(0, [](FicheVoie& f) { return f.LecturePause = 0; });
        ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttentePasMs));
        Lit(0, [](FicheVoie& f) { return f.LecturePause = 1; });
        ASSERT_TRUE(AvanceMinute({0}));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(Precedente(), -1) << "minute 1 opened, nothing of it shown";
        const int premiere = Suivante();
        EXPECT_EQ(premiere, c.codec == 0 ? 49 : 0);
        EXPECT_EQ(Precedente(), -1);
        EXPECT_EQ(Suivante(), (premiere + 1) % ImagesMedia);
        EXPECT_EQ(Precedente(), premiere);
        canaux.clear();
        horloges.clear();
        std::lock_guard g(verrou);
        jpeg.clear();
    }
}

// Playing at speed 16 (H.264: key pictures only, one in 25; MPEG-4: the pictures due) and paused
// at each of the channel's waits from the 59th picture shown on, so also after the minute's last
// key picture (picture 1,476) while the rest of the minute is still due: Next then shows the
// picture after the one on screen, and the next one again, never the next key picture nor the
// next minute, and the progress moves by one picture a step; after the last key picture the steps
// go through the rest of the minute. (A pause once the minute's last picture was due finds the
// minute played: those cases are left out.)
TEST_F(ImagePrecedente, AfterAPauseAtSpeedSixteenNextShowsEveryPictureOfTheMinute)
{
    for (const Codec& c : Codecs()) {
        if (c.codec == 1)
            continue; // MJPEG has no key pictures: each picture is shown at every speed
        SCOPED_TRACE(c.nom);
        int apresDerniereCle = 0;
        for (int attente = 0; attente < 24; ++attente) {
            SCOPED_TRACE(attente);
            std::atomic<int> attentes{0};
            std::atomic<bool> enPause{false};
            Lance(c, "F", 16.0, false, [&](int64_t) {
                if (Horloge(0).NombreImages() >= 59 && !enPause && attentes++ == attente) {
                    Lit(0, [](FicheVoie& f) { return f.LecturePause = 1; });
                    enPause = true;
                }
            });
            ASSERT_TRUE(zr8::test::waitUntil([&] { return enPause.load(); }, AttentePasMs));
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            const bool jouee = Terminee(0);
            const std::size_t vues = Vues();
            const int montree = Derniere();
            ASSERT_GE(montree, 0);
            // H.264 after the minute's last key picture: 20 steps go on towards the minute's end (its
            // last pictures, whole only once the next minute's bytes follow or held back by a
            // reordering decoder, belong to the minute's end).
            const bool fin = c.codec == 2 && vues >= 60;
            apresDerniereCle += fin && !jouee;
            const double avancement = Avancement();
            for (int n = 1; !jouee && n <= (fin ? 20 : 3); ++n) {
                ASSERT_EQ(Suivante(), (montree + n) % ImagesMedia) << "step " << n << " from " << montree;
                EXPECT_NEAR(Avancement() - avancement, n * 100.0 / 1500, 1e-6) << "the progress by one picture a step";
            }
            canaux.clear();
            horloges.clear();
        }
        if (c.codec == 2)
            EXPECT_GE(apresDerniereCle, 1) << "a pause came after the minute's last key picture";
    }
}

namespace {

// The pane's video panel, in front from the start: the pictures pushed to it, in order (headers
// pushed alone left out).
class PanneauPousse final : public SortiePanneau {
public:
    explicit PanneauPousse(int32_t codec) : codec_(static_cast<CodecEnregistre>(codec)) {}
    bool SurPanneau() override { return true; }
    void Montre(bool) override {}
    void Pousse(const uint8_t* image, int32_t taille, uint64_t) override
    {
        if (!PaquetAvecImage(image, taille, codec_))
            return;
        std::lock_guard g(verrou);
        poussees.emplace_back(reinterpret_cast<const char*>(image), static_cast<std::size_t>(taille));
    }
    void Zoom(int32_t, int32_t, int32_t, int32_t) override {}
    void BasculePanneau(int32_t) override {}
    void RetourImage(int32_t) override {}
    void Dimensionne() override {}
    std::vector<std::string> Poussees()
    {
        std::lock_guard g(verrou);
        return poussees;
    }

private:
    CodecEnregistre codec_;
    std::mutex verrou;
    std::vector<std::string> poussees;
};

// The picture of a push, without the headers that may lead or follow it: from the last start
// code of a picture (00 00 01, then an H.264 slice or an MPEG-4 plane) to the end, trailing zero
// bytes left out (MJPEG: the whole push).
std::string Image(const std::string& poussee)
{
    std::size_t debut = std::string::npos;
    for (std::size_t i = 0; i + 3 < poussee.size(); ++i)
        if (poussee.compare(i, 3, std::string("\0\0\1", 3)) == 0) {
            const auto u = static_cast<uint8_t>(poussee[i + 3]);
            if (u == 0xB6 || (u & 0x1F) == 1 || (u & 0x1F) == 5)
                debut = i;
        }
    if (debut == std::string::npos)
        return poussee;
    std::string image = poussee.substr(debut);
    while (!image.empty() && image.back() == '\0')
        image.pop_back();
    return image;
}

} // namespace

// With the DirectX option every codec goes to the pane's video panel, which decodes what it is
// pushed: Previous pushes again from the key picture up to the picture before the one shown, the
// last push being that picture; Next then pushes the picture shown before. Paused, the steps
// push every picture at speed 2 too, where playing pushes key pictures only.
TEST_F(ImagePrecedente, OnTheVideoPanelPreviousPushesFromTheKeyPictureUpToThePictureBefore)
{
    Visu().Mots.ModeDirectX = 1;
    for (const Codec& c : Codecs()) {
        if (c.nom == std::string("H264B"))
            continue; // the suite's media has no B-pictures
        SCOPED_TRACE(c.nom);
        FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = 1.0});
        // The suite's media: the panel is pushed one picture at a time only when pictures are
        // larger than the panel's packet search steps over (the numbered pictures are tiny).
        static zr8::test::TempFolder medias;
        ASSERT_TRUE(recorder_test::FaitMedia(medias.path(), c.nom, c.extension));
        Minutes("CAM1", c.flux, "F", medias.path() / (std::string(c.nom) + c.extension));
        Voie(0, "CAM1", c.codec);
        Lit(0, [](FicheVoie& f) {
            f.LecturePause = 1;
            return f.PasLecture = 40;
        });
        PanneauPousse panneau(c.codec);
        OutilsMagneto outils = Outils();
        outils.GraphesDirectXCrees = [] { return false; };
        outils.Fenetres.Panneau = [&](int, int slot) { return slot == 0 ? &panneau : nullptr; };
        Demarre(0, std::move(outils));
        // Waits for `nombre` more pushes; the pushes then.
        const auto demande = [&](bool avant, std::size_t nombre) {
            const std::size_t avantDemande = panneau.Poussees().size();
            Lit(0, [avant](FicheVoie& f) { return (avant ? f.DemandePas : f.DemandeImagePrecedente) = 1; });
            EXPECT_TRUE(zr8::test::waitUntil([&] { return panneau.Poussees().size() >= avantDemande + nombre; },
                                             AttentePasMs));
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            const auto poussees = panneau.Poussees();
            EXPECT_EQ(poussees.size(), avantDemande + nombre);
            return poussees;
        };
        for (int n = 0; n < 27; ++n)
            demande(true, 1);
        const std::vector<std::string> avant = panneau.Poussees(); // pictures 1 to 27 (0-based 0 to 26)
        ASSERT_EQ(avant.size(), 27u);
        // MJPEG pictures stand alone: each step back pushes one picture.
        const bool seule = c.codec == 1;
        EXPECT_EQ(Image(demande(false, 1).back()), Image(avant[25])) << "picture 26, a key picture";
        PositionLecture p = PositionMagneto();
        p.VitesseLecture = 2.0;
        FixePositionMagneto(p);
        EXPECT_EQ(Image(demande(false, seule ? 1 : 25).back()), Image(avant[24])) << "picture 25, from picture 1";
        EXPECT_EQ(Image(demande(true, 1).back()), Image(avant[25]));
        canaux.clear();
    }
    Visu().Mots.ModeDirectX = 0;
}

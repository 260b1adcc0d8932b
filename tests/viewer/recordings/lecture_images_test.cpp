// Playback onto the main window's real pane groups and a real video panel (offscreen): the
// channels of a 4-pane mosaic play fixture minutes with the viewer's own picture outputs, an
// MJPEG camera on its pane's picture and, with the DirectX option, an H.264 camera on its video
// panel, key pictures only from speed 2, every picture pushed on the minute's schedule.
#include <QApplication>
#include <QScrollArea>
#include <atomic>
#include <cstdio>

#include "canal_magneto_fixture.h"
#include "media_numerote.h"
#include "tests/support/ffmpeg/messages_libav.h"
#include "support/gui_app.h"
#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/charge/th_cpu_visu.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/source_voie.h"
#include "viewer/recordings/canal/envoi_panneau_magneto.h"
#include "viewer/recordings/canal/image_jpeg_magneto.h"
#include "viewer/recordings/canal/remise_image_magneto.h"
#include "viewer/recordings/canal/synchro_magneto.h"
#include "viewer/shell/voies/afficheur_groupes.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace magneto_test {
namespace {

// The pane's video panel over a real TQJDirectX2: what was pushed, and when on the channel's
// clock.
class PanneauHorodate final : public SortiePanneau {
public:
    PanneauHorodate(TQJDirectX2& panneau, zr8::Clock& horloge) : panneau_(panneau), horloge_(horloge) {}
    bool SurPanneau() override { return devant.load(); }
    void Montre(bool panneau) override { devant = panneau; }
    void Pousse(const uint8_t* image, int32_t taille, uint64_t) override
    {
        {
            std::lock_guard garde(verrou);
            poussees.push_back({horloge_.nowMs(), std::string(reinterpret_cast<const char*>(image), taille)});
        }
        panneau_.SetPointeur(image, &taille);
    }
    void Zoom(int32_t, int32_t, int32_t, int32_t) override {}
    void BasculePanneau(int32_t) override { devant = true; }
    void RetourImage(int32_t) override { devant = false; }
    void Dimensionne() override {}
    std::vector<std::pair<int64_t, std::string>> Poussees()
    {
        std::lock_guard garde(verrou);
        return poussees;
    }
    std::atomic<bool> devant{false};

private:
    TQJDirectX2& panneau_;
    zr8::Clock& horloge_;
    std::mutex verrou;
    std::vector<std::pair<int64_t, std::string>> poussees;
};

// The pushes that hold a picture, without those of headers alone.
std::vector<std::pair<int64_t, std::string>> AvecImage(const std::vector<std::pair<int64_t, std::string>>& poussees)
{
    std::vector<std::pair<int64_t, std::string>> images;
    for (const auto& p : poussees)
        if (PaquetAvecImage(reinterpret_cast<const uint8_t*>(p.second.data()), static_cast<int32_t>(p.second.size()),
                            CodecEnregistre::H264))
            images.push_back(p);
    return images;
}

bool CleH264(const std::string& image)
{
    const bool longue = image.size() > 4 && image[2] == 0;
    const std::size_t entete = longue ? 4 : 3;
    const auto octet = static_cast<uint8_t>(image[entete]);
    return image.size() > entete && ((octet & 0x0F) == 7 || (!longue && octet == 0x65));
}

// Busy loops on every processor while this lives: the machine loaded to its size.
class ChargeMachine {
public:
    ChargeMachine()
    {
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            boucles_.emplace_back([this] {
                volatile uint64_t n = 0;
                while (!fin_.load(std::memory_order_relaxed))
                    n = n + 1;
            });
    }
    ~ChargeMachine()
    {
        fin_ = true;
        for (std::thread& t : boucles_)
            t.join();
    }

private:
    std::atomic<bool> fin_{false};
    std::vector<std::thread> boucles_;
};

class LectureImages : public CanalMagnetoTest {
protected:
    LectureImages()
    {
        zone.resize(800, 600);
        CreeGroupesVoies(&zone);
        for (int s = 1; s <= 16; ++s) {
            auto* groupe = zone.findChild<QScrollArea*>(QString("Panel%1").arg(s));
            groupe->setGeometry((s - 1) % 2 * 400, (s - 1) / 2 * 300, 400, 300);
            groupe->widget()->resize(400, 300);
        }
        afficheur = std::make_unique<AfficheurGroupes>(&zone, &zone);
        zone.show();
        for (int s = 1; s <= 16; ++s)
            zone.findChild<TImageVoie*>(QString("Image%1").arg(s))->setGeometry(0, 20, 400, 280);
        QApplication::processEvents();
        FenetrePrete = 1;
        panneau.CreateGraph();
        panneau.ConstruitGraph(ModeH264);
        panneau.Play();
    }
    ~LectureImages() override
    {
        // A load watch of a test has ended with it: the next test starts unloaded.
        ChargeProcessus = 0;
        ChargeSysteme = 0;
        canaux.clear();
        panneau.Stop();
        afficheur.reset();
        FenetrePrete = 0;
    }
    void MinutesMjpeg(const std::string& camera)
    {
        static zr8::test::TempFolder media;
        static const bool fait = recorder_test::FaitMedia(media.path(), "MJPG", ".mjpeg");
        ASSERT_TRUE(fait);
        DescriptionFixture d;
        d.racine = "c:\\rec\\" + camera;
        d.codec = CodecFlux::Mjpeg;
        d.flux = media.path() / "MJPG.mjpeg";
        d.date = Date;
        d.heure = Heure;
        d.minutes = *LitMinutesFixture("F");
        std::string erreur;
        ASSERT_TRUE(EcritFixture(d, disques(), erreur)) << erreur;
    }
    OutilsMagneto OutilsPanneau()
    {
        OutilsMagneto o = Outils();
        o.GraphesDirectXCrees = [] { return true; };
        o.Fenetres.Panneau = [this](int, int slot) { return slot == 1 ? sortie.get() : nullptr; };
        return o;
    }
    template <class F> bool Attends(F condition, int ms = AttenteMsGui)
    {
        return zr8::test::waitUntil(
            [&] {
                QApplication::processEvents();
                return condition();
            },
            ms);
    }
    TImageVoie* Image(int s) { return zone.findChild<TImageVoie*>(QString("Image%1").arg(s)); }

    static constexpr int AttenteMsGui = 20000;
    QApplication& app_ = zr8::test::guiApp();
    QWidget zone;
    std::unique_ptr<AfficheurGroupes> afficheur;
    TQJDirectX2 panneau;
    std::unique_ptr<PanneauHorodate> sortie;
};

TEST_F(LectureImages, AnMjpegCameraPlaysOnItsPicturesAndAnH264CameraOnItsPanelKeyPicturesOnlyAtSpeedFour)
{
    MinutesMjpeg("CAM2");
    Minutes("CAM1", CodecFlux::H264, "F");
    Visu().Mots.ModeDirectX = 1;
    FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = 4.0});
    Voie(0, "CAM2", 1);
    Voie(1, "CAM1", 2);
    sortie = std::make_unique<PanneauHorodate>(panneau, Horloge(1));
    const int avant = PeinturesRemises();
    Demarre(0, OutilsPanneau());
    Demarre(1, OutilsPanneau());

    ASSERT_TRUE(Attends([&] { return PeinturesRemises() >= avant + 5 && sortie->Poussees().size() >= 4; }));
    EXPECT_FALSE(Image(1)->Picture().isNull());
    EXPECT_EQ(Image(1)->TaillePropre(), QSize(recorder_test::Largeur, recorder_test::Hauteur))
        << "a picture smaller than its pane is decoded whole";
    EXPECT_EQ(Image(1)->Picture().size(), Image(1)->size());
    EXPECT_EQ(Lit(0, [](FicheVoie& f) { return f.HauteurImage; }), recorder_test::Hauteur);
    EXPECT_TRUE(Image(2)->Picture().isNull()) << "nothing painted over the H.264 pane's panel";

    const auto poussees = AvecImage(sortie->Poussees());
    for (std::size_t i = 0; i < poussees.size(); ++i) {
        EXPECT_TRUE(CleH264(poussees[i].second)) << i;
        if (i > 0) {
            EXPECT_EQ(poussees[i].first - poussees[i - 1].first, 250) << "one key picture a second, at speed 4";
        }
    }
    int32_t l = 0, h = 0;
    panneau.GetSize(&l, &h);
    EXPECT_EQ(QSize(l, h), QSize(recorder_test::Largeur, recorder_test::Hauteur)) << "the panel decodes them";
    canaux.clear();
    EXPECT_NE(Trace(1).find("DX : Connexion => 1"), std::string::npos);
}

// A pane whose camera changes while its channel still plays the camera before's minute (as when
// an assignment comes before the channel ends its turn): the channel goes on handing that
// minute's pictures over, and none is painted under the new camera.
TEST_F(LectureImages, AfterACameraChangeNoPictureOfTheMinuteBeforeIsPainted)
{
    MinutesMjpeg("CAM2");
    Voie(0, "CAM2", 1);
    OutilsMagneto outils = Outils();
    std::atomic<int> remises{0};
    outils.Sorties.ExtraitImageMJPEG = [&remises](AffichageMagneto& a, const uint8_t* d, int32_t n, int32_t* c,
                                                  int32_t* h, int32_t* l, bool u) {
        const int r = ExtraitImageMJPEG(a, d, n, c, h, l, u);
        remises += r == 0;
        return r;
    };
    const int avant = PeinturesRemises();
    Demarre(0, std::move(outils));
    ASSERT_TRUE(Attends([&] { return PeinturesRemises() >= avant + 3; }));
    Lit(0, [](FicheVoie& f) { return std::snprintf(f.NomCamera, sizeof f.NomCamera, "CAM9"); });
    const int peintes = PeinturesRemises();
    const int remisesAvant = remises.load();
    ASSERT_TRUE(Attends([&] { return remises.load() >= remisesAvant + 10; }))
        << "the channel still hands the minute's pictures over";
    QApplication::processEvents();
    EXPECT_EQ(PeinturesRemises(), peintes) << "pictures of the camera before painted under the new one";
}

// On the H.264 picture route each picture handed to the overlay carries the camera of the minute
// it comes from, which the paint compares with the pane's camera: after a change of camera the
// minute's pictures still carry the camera before, never the pane's new one.
TEST_F(LectureImages, PicturesHandedToTheOverlayCarryTheCameraOfTheirMinute)
{
    Minutes("CAM1", CodecFlux::H264, "F");
    Visu().Mots.ModeDirectX = 0;
    Voie(0, "CAM1", 2);
    const uint64_t cam1 = Lit(0, [](FicheVoie& f) { return SourceVoie(f); });
    Demarre(0);
    ASSERT_TRUE(Attends([&] { return Horloge(0).NombreImages() >= 3; }));
    const uint64_t cam9 = Lit(0, [](FicheVoie& f) {
        std::snprintf(f.NomCamera, sizeof f.NomCamera, "CAM9");
        return SourceVoie(f);
    });
    const std::size_t n = Horloge(0).NombreImages();
    ASSERT_TRUE(Attends([&] { return Horloge(0).NombreImages() >= n + 5; }));
    canaux.clear();
    ASSERT_NE(cam1, cam9);
    for (const ImageVue& vue : Horloge(0).Images())
        EXPECT_EQ(vue.source, cam1) << "picture " << vue.numero;
}

// A whole minute of 1,500 pictures (a key picture every 25) on the panel: every picture at
// speed 1, key pictures only from speed 2, each pushed when the schedule says and the minute
// ending on time, so that the panel panes move to the next minute with the others.
TEST_F(LectureImages, ThePanelKeepsTheMinutesScheduleAtEverySpeed)
{
    Minutes("CAM1", CodecFlux::H264, "F");
    Visu().Mots.ModeDirectX = 1;
    struct Cas {
        double vitesse;
        uint32_t pas; // pictures from one push to the next
        int64_t fin;
    };
    for (const Cas c : {Cas{1.0, 1, 60000}, Cas{2.0, 25, 30000}, Cas{16.0, 25, 3750}}) {
        SCOPED_TRACE(c.vitesse);
        canaux.clear();
        horloges.clear();
        FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = c.vitesse});
        Voie(1, "CAM1", 2);
        Lit(1, [](FicheVoie& f) { return f.MinuteTerminee = 0; });
        sortie = std::make_unique<PanneauHorodate>(panneau, Horloge(1));
        Demarre(1, OutilsPanneau());
        ASSERT_TRUE(Attends([&] { return Horloge(1).PremiereFin() != 0; }));
        canaux.clear();
        const auto poussees = AvecImage(sortie->Poussees());
        // The last picture has no start after it: it is carried into the next minute.
        ASSERT_EQ(poussees.size(), (1500 - 1) / c.pas + (c.pas > 1 ? 1 : 0));
        for (std::size_t i = 1; i < poussees.size(); ++i) {
            ASSERT_EQ(poussees[i].first - poussees[0].first,
                      EcheanceImage(60000, 1500, c.vitesse, static_cast<uint32_t>(i * c.pas)))
                << "push " << i;
            if (c.pas > 1) {
                ASSERT_TRUE(CleH264(poussees[i].second)) << i;
            }
        }
        EXPECT_NEAR(Horloge(1).PremiereFin() - poussees[0].first, c.fin, std::max(40 / c.vitesse, 5.0));
    }
}

// The demo's DirectX playback on a machine loaded to its size. Numbered minutes recorded as the
// demo records them (x264's fastest preset, 5 pictures a second, a key picture a second; the
// stream's first key picture behind a long SEI, so that its parameter sets are pushed alone)
// play on a real panel on the real clocks while busy loops, one per processor, load the machine
// above the panel route's load limits: the panel paints the recorded pictures one after the
// other at speed 1 (from second 4, inside a second's pictures) and key pictures at speed 4, and
// its decoder is never handed a packet without a picture ("no frame!").
TEST_F(LectureImages, OnALoadedMachineThePanelPaintsTheRecordedPicturesAtOneAndAtSpeed)
{
    static zr8::test::TempFolder medias;
    const FormeNumerotee forme{.largeur = 320, .hauteur = 180, .imagesSeconde = 5, .images = 50, .premierGris = 40};
    const MediaNumerote media =
        FaitMediaNumerote(medias.path() / "numeros.264", forme,
                          {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "5", "-pix_fmt", "yuv420p"}, "h264");
    DescriptionFixture d;
    d.racine = "c:\\rec\\CAM1";
    d.codec = CodecFlux::H264;
    d.flux = media.flux;
    d.date = Date;
    d.heure = Heure;
    d.imagesSeconde = forme.imagesSeconde;
    d.minutes = *LitMinutesFixture("F*2");
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, disques(), erreur)) << erreur;
    Visu().Mots.ModeDirectX = 1;
    NombreVoiesMosaique = 1;
    panneau.Stop();
    panneau.resize(forme.largeur, forme.hauteur);
    panneau.ConstruitGraph(ModeH264);
    panneau.Play();

    const codec_test::MessagesLibav messages;
    const ChargeMachine charge;
    Th_Cpu_Visu mesure(false);
    ASSERT_TRUE(Attends([] { return ChargeExcessive(ChargeProcessus.load(), ChargeSysteme.load(), 1); }))
        << "the busy loops load the machine past the panel's limits";

    struct Cas {
        double vitesse;
        int seconde;
        int pas; // the numbers painted are multiples of it
    };
    for (const Cas c : {Cas{1.0, 4, 1}, Cas{4.0, 0, forme.imagesSeconde}}) {
        SCOPED_TRACE(c.vitesse);
        canaux.clear();
        FixePositionMagneto(
            {.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = c.seconde, .VitesseLecture = c.vitesse});
        Voie(1, "CAM1", 2);
        Lit(1, [](FicheVoie& f) { return f.MinuteTerminee = 0; });
        const auto peint = [&] {
            const QImage image = panneau.grab().toImage();
            return NumeroDuVert(media, qGreen(image.pixel(image.width() / 2, image.height() / 2)));
        };
        // The numbers the panel paints, each once as it changes from the picture it kept.
        const int avant = peint();
        std::vector<int> peints;
        sortie = std::make_unique<PanneauHorodate>(panneau, zr8::clock());
        canaux.push_back(std::make_unique<ThMagnetoVoie>(false, 1, zr8::clock(), OutilsPanneau()));
        const bool vus = Attends(
            [&] {
                const int n = peint();
                if (n >= 0 && n != (peints.empty() ? avant : peints.back()))
                    peints.push_back(n);
                return peints.size() >= 6;
            },
            60000);
        canaux.clear();
        ASSERT_TRUE(vus) << peints.size() << " pictures painted; pushes: " << sortie->Poussees().size();
        for (const int n : peints)
            EXPECT_EQ(n % c.pas, 0) << n;
    }
    EXPECT_EQ(messages.Nombre("no frame"), 0) << "a packet without a picture reached the decoder";
}

} // namespace
} // namespace magneto_test

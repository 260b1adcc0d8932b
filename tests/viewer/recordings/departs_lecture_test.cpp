// Every start of playback puts the panes on one second, through the playback controls' Play and
// Stop over the real channels, with the display timer's duty running beside them. Three cameras
// laid out as the demo's hour (CAM1 and CAM4 H.264 full minutes, CAM3 MPEG-4 recorded from second
// 15), each picture's brightness giving the second it was recorded in, as the demo's burnt-in
// clock does. And a pane waiting out its minute with no key picture left takes Stop, Pause and a
// new position at once.
#include "canal_magneto_fixture.h"

#include <regex>

#include "media_numerote.h"
#include "tests/support/vue_magneto_inerte.h"
#include "viewer/base/etape_thread.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/recordings/affichage_lecture.h"
#include "viewer/recordings/controle_magneto.h"

using namespace magneto_test;

namespace departs_test {

constexpr int ImagesSecondeDemo = 5;
constexpr int NumerosSecondes = 55; // brightness numbers: the picture's second of the hour, modulo 55
constexpr int AttenteDepartsMs = 30000;
constexpr int AvanceCam3 = 15; // CAM3's minute is recorded from second 15: it reads 15 s ahead

struct Camera {
    const char* nom;
    CodecFlux flux;
    int32_t codec;
    const char* minutes;
};
const Camera Cameras[] = {{"CAM1", CodecFlux::H264, CodecH264, "F"},
                          {"CAM3", CodecFlux::Mpeg4, CodecMpeg4, "P45000"},
                          {"CAM4", CodecFlux::H264, CodecH264, "F"}};

class DepartsDeLecture : public CanalMagnetoTest {
protected:
    DepartsDeLecture()
    {
        NombreCameras = 0;
        FabriqueMinuteurs minuteurs = [](int, bool, std::function<void()>) {
            return std::make_unique<zr8::test::MinuteurInerte>();
        };
        controle = std::make_unique<ControleMagneto>(vue, minuteurs, timerHorloge, zr8::clock());
    }
    ~DepartsDeLecture() override
    {
        canaux.clear();
        controle.reset();
        NombreCameras = 0;
    }

    // The camera in the camera table and its hour, from a stream of one number a second.
    void Enregistre(const Camera& c, const MediaNumerote& media)
    {
        FicheCamera& fiche = TableCameras[static_cast<std::size_t>(NombreCameras++)];
        fiche = FicheCamera{};
        std::snprintf(fiche.NomCamera, sizeof fiche.NomCamera, "%s", c.nom);
        std::snprintf(fiche.AdresseEnregistreur, sizeof fiche.AdresseEnregistreur, "127.0.0.1");
        std::snprintf(fiche.RacineEnregistrement, sizeof fiche.RacineEnregistrement, "c:\\rec\\%s", c.nom);
        fiche.CodecEnregistre = c.codec;
        DescriptionFixture d;
        d.racine = fiche.RacineEnregistrement;
        d.codec = c.flux;
        d.flux = media.flux;
        d.date = Date;
        d.heure = Heure;
        d.imagesSeconde = ImagesSecondeDemo;
        d.fluxHoraire = true;
        d.minutes = *LitMinutesFixture(c.minutes);
        std::string erreur;
        ASSERT_TRUE(EcritFixture(d, disques(), erreur)) << erreur;
    }
    // Pane v shows Cameras[cameras[v]], as the mosaic's assignment leaves it.
    void Mosaique(const std::vector<int>& cameras)
    {
        for (std::size_t v = 0; v < cameras.size(); ++v)
            Lit(static_cast<int>(v), [&](FicheVoie& f) {
                const Camera& c = Cameras[cameras[v]];
                std::snprintf(f.NomCamera, sizeof f.NomCamera, "%s", c.nom);
                std::snprintf(f.AdresseEnregistreur, sizeof f.AdresseEnregistreur, "127.0.0.1");
                f.CodecEnregistre = c.codec;
                f.EmplacementAffichage = static_cast<int32_t>(v);
                return 0;
            });
    }
    // Waits until each pane showed `n` pictures more than `avant`, the display timer's playback
    // duty running meanwhile as on the main thread.
    bool AttendImages(const std::vector<std::size_t>& avant, std::size_t n)
    {
        return zr8::test::waitUntil(
            [&] {
                EtapesLectureAffichage(*controle, true);
                for (std::size_t v = 0; v < avant.size(); ++v)
                    if (Horloge(static_cast<int>(v)).NombreImages() < avant[v] + n)
                        return false;
                return true;
            },
            AttenteDepartsMs);
    }
    bool AttendArret(std::size_t voies)
    {
        return zr8::test::waitUntil(
            [&] {
                for (std::size_t v = 0; v < voies; ++v)
                    if (canaux[v]->DecodeurPris)
                        return false;
                return true;
            },
            AttenteDepartsMs);
    }

    zr8::test::VueMagnetoInerte vue;
    zr8::test::MinuteurInerte timerHorloge;
    std::unique_ptr<ControleMagneto> controle;
};

// The second of the hour a picture handed to a pane was recorded in (modulo 55); -1 unreadable.
int SecondeImage(const ImageVue& vue, const MediaNumerote& media)
{
    const int n = NumeroDuVert(media, VertBmp(vue.octets));
    return n < 0 ? -1 : n / ImagesSecondeDemo;
}

const MediaNumerote& MediaSecondes(CodecFlux flux)
{
    static zr8::test::TempFolder dossier;
    // Noise around the grey: pictures of some kilobytes, as a camera's, so that the seek by bytes
    // lands near the second asked (a key picture a second, whatever the noise).
    const FormeNumerotee forme{160, 96, ImagesSecondeDemo, NumerosSecondes * ImagesSecondeDemo, 16, ImagesSecondeDemo, true};
    static const MediaNumerote h264 = FaitMediaNumerote(dossier.path() / "secondes.264", forme,
                                                        {"-c:v", "libx264", "-bf", "0", "-g", "5", "-sc_threshold", "0"}, "h264");
    static const MediaNumerote mpeg4 = FaitMediaNumerote(
        dossier.path() / "secondes.m4v", forme, {"-c:v", "mpeg4", "-bf", "0", "-g", "5", "-sc_threshold", "0", "-q:v", "2"}, "m4v");
    return flux == CodecFlux::H264 ? h264 : mpeg4;
}

// The channel time of the first trace line at or after `apres` that holds `texte`; -1 none.
int64_t PremiereTrace(const std::string& trace, const std::string& texte, int64_t apres)
{
    static const std::regex ligne(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\((\d+)\) ([^\r]*)\r\n)");
    for (auto i = std::sregex_iterator(trace.begin(), trace.end(), ligne); i != std::sregex_iterator(); ++i) {
        const int64_t ms = std::stoll((*i)[1]);
        if (ms >= apres && (*i)[2].str().find(texte) != std::string::npos)
            return ms;
    }
    return -1;
}

} // namespace departs_test

using namespace departs_test;

// Rounds of Stop, another mosaic and Play at another second, and a new position taken right
// after a Stop (the controls' Play 250 ms after a cursor move): every pane's pictures are of the
// start's second, CAM3's 15 s ahead, whichever pane shows it and whichever pane gives the time.
TEST_F(DepartsDeLecture, EveryStartPutsEachPaneOnTheSecondOfTheStart)
{
    for (const Camera& c : Cameras)
        Enregistre(c, MediaSecondes(c.flux));
    struct Tour {
        int seconde;
        std::vector<int> mosaique; // the camera of each pane
        bool aLaSuite;             // Play right after Stop, the panes still playing
    };
    const Tour tours[] = {{0, {0, 1, 2}, false},
                          {27, {1, 2, 0}, false},
                          {12, {1, 2, 0}, true},
                          {33, {2, 0, 1}, false},
                          {5, {2, 0, 1}, true}};
    std::vector<int> cameras = tours[0].mosaique;
    Mosaique(cameras);
    for (int v = 0; v < 3; ++v) {
        Horloge(v).garderOctets = true;
        Demarre(v);
    }
    for (const Tour& tour : tours) {
        SCOPED_TRACE(tour.seconde);
        if (!tour.aLaSuite) {
            ASSERT_TRUE(AttendArret(3));
            cameras = tour.mosaique;
            Mosaique(cameras);
        }
        ModifiePositionMagneto([&](PositionLecture& p) { p.Seconde = tour.seconde; });
        std::vector<std::size_t> avant;
        for (int v = 0; v < 3; ++v)
            avant.push_back(Horloge(v).NombreImages());
        controle->DemarreLecture();
        ASSERT_TRUE(AttendImages(avant, 10));
        for (int v = 0; v < 3; ++v) {
            const Camera& c = Cameras[cameras[static_cast<std::size_t>(v)]];
            SCOPED_TRACE(c.nom);
            const int attendue = tour.seconde + (c.flux == CodecFlux::Mpeg4 ? AvanceCam3 : 0);
            const auto images = Horloge(v).Images();
            // Started from idle, the first picture is the start's, or the key picture after it;
            // right after a Stop the pane may still hand over a picture or two of its pass.
            if (!tour.aLaSuite) {
                EXPECT_LE(std::abs(SecondeImage(images[avant[v]], MediaSecondes(c.flux)) - attendue), 1);
            }
            for (std::size_t i = avant[v] + 2; i < avant[v] + 10; ++i) {
                const int seconde = SecondeImage(images[i], MediaSecondes(c.flux));
                EXPECT_GE(seconde, attendue - 1) << "picture " << i - avant[v];
                EXPECT_LE(seconde, attendue + 3) << "picture " << i - avant[v];
            }
        }
        controle->ArreteLecture();
    }
}

// A pane late at x 1 with no key picture left in its minute waits for the minute's last picture:
// a Stop, a Pause or a new position (Stop and Play at once) is taken at the next 10 ms, not at
// the minute's end; the new position opens the minute again.
TEST_F(DepartsDeLecture, WaitingForTheMinutesEndTakesStopPauseAndANewPositionAtOnce)
{
    static zr8::test::TempFolder medias;
    static const MediaNumerote uneCle = FaitMediaNumerote(
        medias.path() / "une_cle.264", {160, 96, ImagesSecondeDemo, 60 * ImagesSecondeDemo},
        {"-c:v", "libx264", "-bf", "0", "-g", "1000", "-sc_threshold", "0"}, "h264");
    Enregistre(Cameras[0], uneCle);
    enum class Geste { Stop, Pause, Position };
    for (const Geste geste : {Geste::Stop, Geste::Pause, Geste::Position}) {
        SCOPED_TRACE(static_cast<int>(geste));
        Mosaique({0});
        ModifiePositionMagneto([](PositionLecture& p) { p.Seconde = 0; });
        HorlogeCanal& h = Horloge(0);
        std::atomic<int64_t> retard{0}, pause{0};
        h.crochet_ = [&h, &retard, &pause](int64_t) {
            if (retard == 0 && h.NombreImages() == 20) {
                h.Retarde(300); // a slow decode: the pane is late, and only the minute's end is left
                retard = h.nowMs();
            }
            if (pause == 0 && EtapeThread.Lecture[0].load() == 10)
                pause = h.nowMs();
        };
        controle->DemarreLecture();
        Demarre(0);
        ASSERT_TRUE(zr8::test::waitUntil([&] { return retard != 0 && h.nowMs() > retard + 2000; }, AttenteDepartsMs));
        // The gesture's moment on the channel's clock: read before and after it, the channel's
        // answer is bounded from the later reading, whatever the test thread's pace.
        const int64_t avant = h.nowMs();
        if (geste == Geste::Pause) {
            controle->BasculePause();
        } else {
            controle->ArreteLecture();
            if (geste == Geste::Position) {
                ModifiePositionMagneto([](PositionLecture& p) { p.Seconde = 30; });
                controle->DemarreLecture();
            }
        }
        const int64_t apres = h.nowMs();
        if (geste == Geste::Pause) {
            ASSERT_TRUE(zr8::test::waitUntil([&] { return pause != 0; }, AttenteDepartsMs));
            EXPECT_GE(pause, avant);
            EXPECT_LE(pause - apres, 20);
        } else {
            const std::string attendu = geste == Geste::Stop ? "FINI" : "Film OK";
            ASSERT_TRUE(zr8::test::waitUntil([&] { return PremiereTrace(Trace(0), attendu, avant) >= 0; }, AttenteDepartsMs));
            EXPECT_LE(PremiereTrace(Trace(0), attendu, avant) - apres, 20);
        }
        controle->ArreteLecture();
        canaux.clear();
        horloges.clear();
        fs::remove(FichierTrace(0, ThMagnetoVoie::UniteTrace));
    }
}

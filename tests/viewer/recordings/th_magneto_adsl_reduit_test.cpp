// The reduced-rate playback against a scripted recorder and the recorder stand-in on loopback:
// the stream's header, progress and end, the hand-over and the owner byte, the silent and
// keep-alive recorders, the video panel route and a stop while streaming.
#include "lecture_lente_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "libs/codec/photo_jpeg.h"
#include "services/recorder/fixtures_minutes.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "libs/recordings/requetes_lecture_lente.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/enregistrements/octets.h"

using namespace lente_test;

namespace {

// Sent alone it makes a minute with no pictures; placed right after a picture's bytes it ends the
// minute, and that picture must still be shown.
const std::string MarqueurReduit = "##HORSLIMITE##";

// Every byte of the picture has the same value, so pictures of different shades can be told apart
// by their encoded bytes.
std::string Jpeg(uint8_t teinte)
{
    ImageRvb image{16, 16, std::vector<uint8_t>(16 * 16 * 3, teinte)};
    const auto octets = EncodeJpeg(image);
    return std::string(octets->begin(), octets->end());
}

std::string Entete(int32_t total)
{
    // The total goes in as a 32-bit value at the front; the rest of the eight bytes stay zero.
    std::string s(8, '\0');
    zr8::ecritEntier32(reinterpret_cast<uint8_t*>(s.data()), total);
    return s;
}

// A video panel that keeps what the thread asked of it.
class PanneauTemoin final : public SortiePanneau {
public:
    bool SurPanneau() override { return sur_.load(); }
    void Montre(bool panneau) override { sur_ = panneau; }
    void Pousse(const uint8_t* image, int32_t taille, uint64_t) override
    {
        // The playback thread pushes while the test thread reads, so both sides take the lock.
        std::lock_guard<std::mutex> g(verrou_);
        // Keeps its own copy, so the comparison at the end of a test does not depend on the
        // caller's buffer.
        poussees_.emplace_back(reinterpret_cast<const char*>(image), std::size_t(taille));
    }
    void Zoom(int32_t, int32_t, int32_t, int32_t) override {}
    void BasculePanneau(int32_t) override
    {
        ++bascules;
        // From here SurPanneau answers true, as a panel really in front would; a thread that asks
        // first has no reason to build it again.
        sur_ = true;
    }
    void RetourImage(int32_t) override
    {
        ++retours;
        sur_ = false;
    }
    void Dimensionne() override {}
    std::vector<std::string> Poussees()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return poussees_;
    }
    std::atomic<int> bascules{0}, retours{0};

private:
    std::atomic<bool> sur_{false};
    std::mutex verrou_;
    std::vector<std::string> poussees_;
};

class ReduitTest : public LectureLenteTest {
protected:
    ReduitTest() { Live().FluiditeMjpeg = 3; }
    // The tools given to the threads capture this, so the threads must be gone before the panel,
    // the logo counters and the base fixture are.
    ~ReduitTest() override { fils.clear(); }
    // The reference stays good when more threads are started, since the vector holds pointers; it
    // dies with fils.clear().
    TH_MagnetoADSLReduit& Demarre(int voie)
    {
        OutilsReduit o = OutilsReduit::Defaut();
        o.AfficheLogo = [this](int v) { ++logos[v]; };
        o.GraphesDirectXCrees = [] { return true; };
        // Every pane gets the same panel, so a test that counts its calls should play only one
        // pane.
        o.Fenetres.Panneau = [this](int, int) -> SortiePanneau* { return &panneau; };
        fils.push_back(std::make_unique<TH_MagnetoADSLReduit>(false, voie, horloge, std::move(o)));
        return *fils.back();
    }
    static void Attente(int voie, uint8_t valeur)
    {
        Lit(voie, [&](FicheVoie& f) { return f.Attente = valeur; });
    }
    static bool Terminee(int voie) { return Lit(voie, [](FicheVoie& f) { return f.MinuteTerminee != 0; }); }
    static double Avancement(int voie) { return Lit(voie, [](FicheVoie& f) { return f.AvancementMinute; }); }
    // The minute advance: every pane done, their flags cleared, the position one minute on.
    static bool AvanceMinute(const std::vector<int>& voies)
    {
        // On a timeout neither the position nor the flags have been touched.
        if (!zr8::test::waitUntil([&] { return std::all_of(voies.begin(), voies.end(), Terminee); }, 30000))
            return false;
        // The position moves before the flags are cleared: a thread let go by its flag must
        // already find the new minute, or it could ask for the old one again.
        ModifiePositionMagneto([](PositionLecture& p) {
            p.Minute += 1;
            p.Seconde = 0;
        });
        for (int v : voies)
            Lit(v, [](FicheVoie& f) { return f.MinuteTerminee = 0; });
        return true;
    }
    static std::string Trace(int voie)
    {
        return zr8::test::readFile(FichierTrace(voie, TH_MagnetoADSLReduit::UniteTrace));
    }

    PanneauTemoin panneau;
    std::array<std::atomic<int>, 16> logos{};
    std::vector<std::unique_ptr<TH_MagnetoADSLReduit>> fils;
};

TEST_F(ReduitTest, HeaderSplitOverTwoReadsProgressFromTheSecondAndTheLastPictureWithTheMarker)
{
    const std::string entete = Entete(1500), a = Jpeg(60), b = Jpeg(200);
    RecorderScripte r([&](int n, const std::string&) -> std::vector<Morceau> {
        // n counts the requests from 0, so each minute after the first is empty.
        if (n > 0)
            return {{MarqueurReduit}};
        // The first piece stops five bytes into the eight-byte header; the second brings the other
        // three and all of a; the third joins b to the marker.
        return {{entete.substr(0, 5)}, {entete.substr(5) + a, 50}, {b + MarqueurReduit, 150}};
    });
    // Second 30 of 60 skips half of the 1500 pictures, which is where the 750 below comes from.
    ModifiePositionMagneto([](PositionLecture& p) { p.Seconde = 30; });
    Voie(0, "CAM1", r.port());
    Attente(0, 1);
    TH_MagnetoADSLReduit& t = Demarre(0);
    // 750 pictures passed over: the first one shown puts the minute at 751 / 1500.
    ASSERT_TRUE(zr8::test::waitUntil([] { return Avancement(0) > 0; }, 20000));
    // 751 * 100 / 1500 is 50.067, inside the tolerance; the next picture would give 50.133 and
    // fail, so this must be read before b arrives.
    EXPECT_NEAR(Avancement(0), 50.07, 0.005);
    EXPECT_FALSE(Terminee(0));
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, 20000));
    EXPECT_NEAR(Avancement(0), 752 * 100.0 / 1500, 1e-9) << "the picture before the marker is shown";
    EXPECT_TRUE(t.Engage);
    // The end of a minute does not free the owner byte while the pane is still handed over.
    EXPECT_EQ(TableVoies[0].DecodeurLectureOuvert.load(), 1);
    EXPECT_EQ(Lit(0, [](FicheVoie& f) { return f.ImageAffichee; }), 1);

    ASSERT_TRUE(AvanceMinute({0}));
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, 20000)) << "the next minute holds nothing";
    EXPECT_EQ(r.requetes(), (std::vector<std::string>{"MAG_ADSL_REDUIT;CAM1;3;14-12-2026;10;0;30;",
                                                       "MAG_ADSL_REDUIT;CAM1;3;14-12-2026;10;1;0;"}));
    // The literal is cut after each \xA9 because a hex escape takes in every hex digit that
    // follows, and both c and e are hex digits.
    EXPECT_NE(Trace(0).find("Fin de TRF d\xC3\xA9t\xC3\xA9" "ct\xC3\xA9" "e"), std::string::npos);
}

TEST_F(ReduitTest, OnlyAHandedOverPaneWhoseOwnerByteIsFreeIsPlayed)
{
    RecorderScripte r([&](int, const std::string&) { return std::vector<Morceau>{{MarqueurReduit}}; });
    Voie(0, "CAM1", r.port());
    Voie(1, "CAM2", r.port());
    Attente(1, 1);
    // Pane 0 is therefore free but not handed over, and pane 1 handed over but taken: each lacks
    // one of the two conditions.
    TableVoies[1].DecodeurLectureOuvert = 1; // the minute-file channel plays pane 1
    TH_MagnetoADSLReduit& libre = Demarre(0);
    TH_MagnetoADSLReduit& tenue = Demarre(1);
    // Nothing can be waited for when nothing should happen, so both threads get a fixed time in
    // which a wrong request would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(r.requetes().empty());
    EXPECT_FALSE(libre.Engage);
    EXPECT_FALSE(tenue.Engage);
    EXPECT_EQ(TableVoies[0].DecodeurLectureOuvert.load(), 0);

    TableVoies[1].DecodeurLectureOuvert = 0;
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(1); }, 20000));
    EXPECT_TRUE(tenue.Engage);
    EXPECT_EQ(r.requetes(), std::vector<std::string>{"MAG_ADSL_REDUIT;CAM2;3;14-12-2026;10;0;0;"});
    // Handed back: the owner byte is given back once the minute is over.
    Attente(1, 0);
    ASSERT_TRUE(AvanceMinute({1}));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return !tenue.Engage; }, 20000));
    // Read as soon as Engage drops, which holds only if the thread frees the byte no later than it
    // clears Engage.
    EXPECT_EQ(TableVoies[1].DecodeurLectureOuvert.load(), 0);
}

TEST_F(ReduitTest, SilentAndKeepAliveOnlyRecordersEndTheMinuteAfterFourSeconds)
{
    zr8::test::TempFolder dossier;
    JournalEnregistreur journal{dossier.path() / "recorder.log"};
    std::vector<CameraServie> cameras(2);
    cameras[0].libelle = "MUETTE";
    cameras[0].muette = true;
    cameras[1].libelle = "GARDE";
    cameras[1].gardeSeule = true;
    ParametresServeur p;
    // An interval far below four seconds keeps bytes coming throughout, so keep-alives must not
    // pass for pictures.
    p.gardeMs = 50;
    ServeurEnregistreur serveur(p, cameras, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());
    Voie(0, "MUETTE", serveur.Port());
    Voie(1, "GARDE", serveur.Port());
    for (int v : {0, 1}) {
        Attente(v, 1);
        Demarre(v);
    }
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0) && Terminee(1); }, 20000));
    for (int v : {0, 1}) {
        const std::string trace = Trace(v);
        EXPECT_NE(trace.find("Rien re\xC3\xA7u"), std::string::npos) << v;
        EXPECT_EQ(Avancement(v), 0) << v;
    }
}

TEST_F(ReduitTest, InDirectXModeAnH264PaneGetsItsPanelBuiltOnceAndThePicturesPushed)
{
    const std::vector<std::string> images{Jpeg(10), Jpeg(120), Jpeg(250)};
    RecorderScripte r([&](int n, const std::string&) -> std::vector<Morceau> {
        // The second minute announces three pictures but sends one, so its progress stops at a
        // third.
        if (n > 0)
            return {{Entete(3) + images[0] + MarqueurReduit}};
        return {{Entete(3) + images[0]}, {images[1], 30}, {images[2] + MarqueurReduit, 30}};
    });
    Visu().Mots.ModeDirectX = 1;
    Voie(0, "CAM1", r.port(), 2);
    Attente(0, 1);
    TH_MagnetoADSLReduit& t = Demarre(0);
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, 20000));
    EXPECT_EQ(Avancement(0), 100.0);
    ASSERT_TRUE(AvanceMinute({0}));
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, 20000));
    // The panel gets the exact JPEG bytes in order, without header or marker, across both minutes.
    EXPECT_EQ(panneau.Poussees(), (std::vector<std::string>{images[0], images[1], images[2], images[0]}));
    EXPECT_EQ(panneau.bascules.load(), 1);
    EXPECT_EQ(t.PanneauxConstruits.load(), 1);
    EXPECT_DOUBLE_EQ(Avancement(0), 100.0 / 3);

    // The panel is given back on request, and the pane shows its logo.
    Lit(0, [](FicheVoie& f) { return f.ArretLecture = 1; });
    ASSERT_TRUE(AvanceMinute({0}));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return logos[0].load() == 1; }, 20000));
    // Checked right after the logo is seen, so the panel has to be given back before the logo is
    // shown.
    EXPECT_EQ(panneau.retours.load(), 1);
}

TEST_F(ReduitTest, AStopWhileStreamingEndsTheThreadAndGivesThePaneBack)
{
    const std::string image = Jpeg(90);
    RecorderScripte r([&](int, const std::string&) {
        // The header announces 1000 pictures, only 40 follow and no marker comes, so nothing in
        // the stream itself ends the minute.
        std::vector<Morceau> m{{Entete(1000)}};
        for (int i = 0; i < 40; ++i)
            m.push_back({image, 20});
        return m;
    });
    Voie(0, "CAM1", r.port());
    Attente(0, 1);
    Demarre(0);
    // Progress above zero proves a picture was shown, so the stop falls within the stream and not
    // before it.
    ASSERT_TRUE(zr8::test::waitUntil([] { return Avancement(0) > 0; }, 20000));
    // Destroying the thread object is the stop; the owner byte is read straight afterwards with no
    // wait, so it must be free by the time this returns.
    fils.clear();
    EXPECT_EQ(TableVoies[0].DecodeurLectureOuvert.load(), 0);
    // A minute cut short by a stop must not count as played.
    EXPECT_FALSE(Terminee(0));
}

} // namespace

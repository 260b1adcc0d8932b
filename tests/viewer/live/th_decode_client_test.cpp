// The live decode thread on ffmpeg-made streams poured into a pane's transport buffer (the
// transport thread itself is not started), with a test clock, loads and randomness; the test
// plays the overlay by clearing ImageVisuPrete.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "libs/codec/fixtures_ffmpeg.h"
#include "support/attente.h"
#include "transport_fixture.h"
#include "viewer/live/delestage.h"
#include "viewer/live/etat_live.h"
#include "viewer/live/th_decode_client.h"
#include "viewer/live/transports_voies.h"

using namespace live_test;
using codec_test::Octets;

namespace {

constexpr int Largeur = 160, Hauteur = 96;
constexpr int32_t TailleBmp = 54 + Largeur * Hauteur * 3;

// The streams, made once for the whole program.
struct Flux {
    Octets h264;        // 60 pictures, a key picture every 25
    Octets mpeg4;       // 60 pictures
    Octets gopLong;     // 250 pictures, a key picture every 100
    std::vector<codec_test::ImageSondee> imagesGopLong;
};

const Flux& Flux_()
{
    static const Flux flux = [] {
        Flux f;
        zr8::test::TempFolder d;
        const auto h = d.path() / "a.h264", m = d.path() / "a.m4v", g = d.path() / "g.h264";
        EXPECT_TRUE(codec_test::EncodeMire(h, Largeur, Hauteur, 60, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264"));
        EXPECT_TRUE(codec_test::EncodeMire(m, Largeur, Hauteur, 60, {"-c:v", "mpeg4", "-g", "25"}, "m4v"));
        EXPECT_TRUE(codec_test::EncodeMire(g, Largeur, Hauteur, 250, {"-c:v", "libx264", "-bf", "0", "-g", "100"}, "h264"));
        f.h264 = codec_test::Lit(h);
        f.mpeg4 = codec_test::Lit(m);
        f.gopLong = codec_test::Lit(g);
        f.imagesGopLong = codec_test::ImagesSondees(g);
        return f;
    }();
    return flux;
}

class DecodeTest : public TransportTest {
protected:
    DecodeTest()
    {
        FenetrePrete = 1;
        Lecteur().ModeLive = 1;
        horloge.crochet([this](int64_t ms) { Attente(ms); });
    }
    ~DecodeTest() override
    {
        overlayFin = true;
        if (overlay.joinable())
            overlay.join();
        decodeurs.clear();
        for (int n = 0; n < NombreVoies; ++n)
            PublieTransportVoie(n, nullptr);
        transports.clear();
        FenetrePrete = 0;
        Lecteur().ModeLive = 0;
    }

    // Pane `n` live with `codec`, its transport published (not started) and its decode thread
    // running.
    TH_DecodeClient& Lance(int n, int32_t codec) { return Lance(n, codec, Outils()); }
    TH_DecodeClient& Lance(int n, int32_t codec, OutilsDecodage outils)
    {
        Camera(n, "CAM", "127.0.0.1", 1, codec);
        transports.push_back(std::make_unique<TH_TransportClient>(true, n, horloge));
        PublieTransportVoie(n, transports.back().get());
        decodeurs.push_back(std::make_unique<TH_DecodeClient>(false, n, horloge, std::move(outils)));
        return *decodeurs.back();
    }
    OutilsDecodage Outils()
    {
        OutilsDecodage o = OutilsDecodage::Defaut();
        o.Hasard = [] { return 42; };
        o.ChargeProcessus = [this] { return chargeProcessus.load(); };
        o.ChargeSysteme = [this] { return chargeSysteme.load(); };
        o.AfficheImageDefaut = [this](int, const std::string& chemin) {
            std::lock_guard<std::mutex> g(verrou);
            imagesDefaut.push_back(chemin);
        };
        return o;
    }
    TH_TransportClient& Transport(int n) { return *TransportVoie(n); }

    // Pours bytes into pane n's transport buffer as the transport thread would.
    void Verse(int n, const uint8_t* octets, std::size_t taille)
    {
        TH_TransportClient& t = Transport(n);
        std::size_t verse = 0;
        ASSERT_TRUE(zr8::test::waitUntil([&] {
            GardeSectionUnitaire garde(n);
            const std::size_t place = TH_TransportClient::TailleTampon - static_cast<std::size_t>(t.Remplissage);
            const std::size_t part = std::min(place, taille - verse);
            std::memcpy(t.Tampon.get() + t.Remplissage, octets + verse, part);
            t.Remplissage += static_cast<int32_t>(part);
            verse += part;
            return verse == taille;
        }, 30000));
    }
    void Verse(int n, const Octets& o) { Verse(n, o.data(), o.size()); }

    // Plays the overlay of pane n: takes each picture handed over.
    void JoueOverlay(int n)
    {
        overlay = std::thread([this, n] {
            while (!overlayFin) {
                {
                    GardeSectionUnitaire garde(n);
                    FicheVoie& v = TableVoies[n];
                    if (v.ImageVisuPrete) {
                        std::lock_guard<std::mutex> g(verrou);
                        tailles.push_back(v.TailleImageVisu);
                        v.ImageVisuPrete = 0;
                    }
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }
    std::size_t Remises()
    {
        std::lock_guard<std::mutex> g(verrou);
        return tailles.size();
    }
    int32_t Compteur(int n) { return Lit(n, [](FicheVoie& v) { return v.CompteurImages; }); }
    std::vector<int64_t> Pauses()
    {
        std::lock_guard<std::mutex> g(verrou);
        return pauses;
    }

    virtual void Attente(int64_t ms)
    {
        std::lock_guard<std::mutex> g(verrou);
        pauses.push_back(ms);
    }

    HorlogeTest horloge;
    std::atomic<double> chargeProcessus{0}, chargeSysteme{0};
    std::vector<std::unique_ptr<TH_TransportClient>> transports;
    std::vector<std::unique_ptr<TH_DecodeClient>> decodeurs;
    std::thread overlay;
    std::atomic<bool> overlayFin{false};
    std::mutex verrou;
    std::vector<int32_t> tailles;
    std::vector<int64_t> pauses;
    std::vector<std::string> imagesDefaut;
};

TEST_F(DecodeTest, H264PicturesReachTheOverlayOnlyThreeSecondsAfterTheReference)
{
    Lance(0, 2);
    JoueOverlay(0);
    Verse(0, Flux_().h264);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) >= 10; }));
    EXPECT_EQ(Remises(), 0u) << "decoded within 3 s of the reference, not handed over";
    horloge.avance(TH_DecodeClient::DelaiReferenceMs);
    // Pictures decoded while the overlay is still busy are neither counted nor handed over.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Remises() >= 20 && Compteur(0) >= 30; }));
    std::lock_guard<std::mutex> g(verrou);
    for (int32_t t : tailles)
        EXPECT_EQ(t, TailleBmp);
    EXPECT_EQ(decodeurs[0]->EchecsConsecutifs.load(), 0);
}

TEST_F(DecodeTest, Mpeg4PicturesReachTheOverlay)
{
    Lance(3, 0);
    JoueOverlay(3);
    Verse(3, Flux_().mpeg4);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Remises() >= 20; }));
    std::lock_guard<std::mutex> g(verrou);
    for (int32_t t : tailles)
        EXPECT_EQ(t, TailleBmp);
}

TEST_F(DecodeTest, ALongGopJoinedMidwayShowsPicturesFromItsNextKeyPicture)
{
    const Flux& f = Flux_();
    ASSERT_GE(f.imagesGopLong.size(), 250u);
    ASSERT_FALSE(f.imagesGopLong[30].cle);
    ASSERT_TRUE(f.imagesGopLong[100].cle);
    TH_DecodeClient& d = Lance(1, 2);
    JoueOverlay(1);
    horloge.avance(TH_DecodeClient::DelaiReferenceMs); // pictures count from the reference on
    const auto debut = static_cast<std::size_t>(f.imagesGopLong[30].position);
    Verse(1, f.gopLong.data() + debut, f.gopLong.size() - debut);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return d.RemplissageTravail.load() > 0 && Compteur(1) >= 148; }));
    horloge.avance(TH_DecodeClient::DelaiReferenceMs);
    EXPECT_EQ(d.EchecsConsecutifs.load(), 0) << "pictures held back before the key picture are no failures";
    EXPECT_TRUE(Lit(1, [](FicheVoie& v) { return v.VoieActive == 1 && v.CameraEnDefaut == 0; }));
    EXPECT_TRUE(imagesDefaut.empty());
}

TEST(Delestage, LimitsByRoute)
{
    struct Cas {
        RouteDecodage route;
        double processus, systeme;
        bool delestage;
    } cas[] = {
        {RouteDecodage::Jpeg, 60, 0, false},         {RouteDecodage::Jpeg, 61, 0, true},
        {RouteDecodage::Incrustation, 80, 0, false}, {RouteDecodage::Incrustation, 81, 0, true},
        {RouteDecodage::Panneau, 90, 0, false},      {RouteDecodage::Panneau, 91, 0, true},
        {RouteDecodage::Panneau, 0, 90, false},      {RouteDecodage::Panneau, 0, 91, true},
        {RouteDecodage::Jpeg, 0, 91, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DoitDelester(c.route, c.processus, c.systeme), c.delestage)
            << static_cast<int>(c.route) << " " << c.processus << " " << c.systeme;
    EXPECT_EQ(ChoisitRoute(2, false, true), RouteDecodage::Panneau);
    EXPECT_EQ(ChoisitRoute(2, true, true), RouteDecodage::Jpeg);
    EXPECT_EQ(ChoisitRoute(1, false, false), RouteDecodage::Jpeg);
    EXPECT_EQ(ChoisitRoute(0, false, true), RouteDecodage::Incrustation);
    EXPECT_EQ(ChoisitRoute(2, false, false), RouteDecodage::Incrustation);
}

TEST_F(DecodeTest, ALoadedProcessorShedsThePaneAndJpegPanesLoseTheirBytes)
{
    struct Cas {
        int32_t codec;
        double processus, systeme;
        bool delestage;
    } cas[] = {{2, 81, 0, true}, {2, 79, 0, false}, {1, 61, 0, true}, {1, 0, 95, true}, {0, 0, 95, true}};
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(n);
        chargeProcessus = c.processus;
        chargeSysteme = c.systeme;
        Lance(n, c.codec);
        Verse(n, Flux_().mpeg4.data(), 2000);
        ASSERT_TRUE(zr8::test::waitUntil([&] {
            return Lit(n, [](FicheVoie& v) { return v.DernierDelestage != 0; }) ||
                   decodeurs.back()->RemplissageTravail.load() > 0;
        }));
        EXPECT_EQ(Lit(n, [](FicheVoie& v) { return v.DernierDelestage != 0; }), c.delestage);
        if (c.delestage) {
            EXPECT_EQ(Remplissage(Transport(n)), c.codec == 1 ? 0 : 2000) << "only JPEG panes lose their bytes";
            EXPECT_EQ(decodeurs.back()->RemplissageTravail.load(), 0);
            const auto p = Pauses();
            EXPECT_NE(std::find(p.begin(), p.end(), 42), p.end()) << "the random pause";
        }
        decodeurs.pop_back();
        ++n;
    }
}

} // namespace

// The live decode thread on ffmpeg-made streams poured into a pane's transport buffer (the
// transport thread itself is not started), with a test clock, loads and randomness; the test
// plays the overlay by taking the pictures from the pane's hand-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <memory>
#include <thread>
#include <vector>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "libs/codec/zel_h264.h"
#include "support/attente.h"
#include "transport_fixture.h"
#include "platform/fichier_octets.h"
#include "viewer/panes/charge/charge_cpu.h"
#include "viewer/live/decode/delestage.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/charge/temps_processeurs.h"
#include "viewer/panes/panneau/zoom_panneau.h"
#include "viewer/panes/etat_live.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/base/attente_arret.h"
#include "viewer/live/regles_placement.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/shell/etats/listes_etats.h"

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
    Octets mjpeg;       // 60 JPEG pictures
    Octets bImages;     // 100 pictures with two B-frames between references, a key picture every 50
    Octets bFfmpeg;     // ffmpeg's own decode of it: its BGR pictures in presentation order
    std::vector<codec_test::ImageSondee> imagesB;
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
        const auto j = d.path() / "a.mjpeg";
        EXPECT_TRUE(codec_test::EncodeMire(j, Largeur, Hauteur, 60, {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}, "mjpeg"));
        f.mjpeg = codec_test::Lit(j);
        const auto b = d.path() / "b.h264";
        EXPECT_TRUE(codec_test::EncodeMire(b, Largeur, Hauteur, 100,
                                           {"-c:v", "libx264", "-g", "50", "-x264-params", "bframes=2"}, "h264"));
        f.bImages = codec_test::Lit(b);
        f.bFfmpeg = codec_test::ImagesFfmpeg(b);
        f.imagesB = codec_test::ImagesSondees(b);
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
        o.AfficheImageDefaut = [this](int, const std::filesystem::path& image) {
            std::lock_guard<std::mutex> g(verrou);
            imagesDefaut.push_back(image);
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
    // Pours the stream again until `condition` holds: on a loaded machine the decoder may run
    // ahead of the overlay, and a picture decoded while the overlay is busy is not handed over,
    // so one pour of 60 pictures need not hand over the number a test waits for.
    template <class Condition> bool VerseJusqua(int n, const Octets& o, Condition condition)
    {
        for (int pour = 0; pour < 30; ++pour) {
            if (zr8::test::waitUntil(condition, 1000))
                return true;
            Verse(n, o);
        }
        return condition();
    }

    // Plays the overlay of pane n: takes each picture handed over.
    void JoueOverlay(int n)
    {
        overlay = std::thread([this, n] {
            TamponsRemise& remise = TableVoies[n].Remise;
            while (!overlayFin) {
                if (const auto image = remise.Tient(); image.Octets != nullptr) {
                    std::lock_guard<std::mutex> g(verrou);
                    tailles.push_back(image.Taille);
                    if (garderImages)
                        images.emplace_back(image.Octets, image.Octets + image.Taille);
                }
                remise.Relache();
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

    // The cut (the placeholder shown, the pane off) seen at the first step of its wait, where
    // the test acts once.
    void Attente(int64_t ms)
    {
        if (ms == PasAttenteArretMs && !coupureVue && Lit(voieObservee, [](FicheVoie& v) { return v.VoieActive == 0; }) &&
            ImagesDefaut() > 0) {
            coupureVue = voieCoupee = true;
            if (pendantCoupure)
                pendantCoupure();
        }
        std::lock_guard<std::mutex> g(verrou);
        pauses.push_back(ms);
    }
    std::size_t ImagesDefaut()
    {
        std::lock_guard<std::mutex> g(verrou);
        return imagesDefaut.size();
    }
    std::size_t NombrePauses(int64_t ms)
    {
        const auto p = Pauses();
        return static_cast<std::size_t>(std::count(p.begin(), p.end(), ms));
    }
    // Tools whose H.264 decode answers `code` for its first `echecs` calls, then decodes.
    OutilsDecodage Echoue(int echecs, int32_t code)
    {
        OutilsDecodage o = Outils();
        o.DecodeH264 = [this, echecs, code](int32_t i, const uint8_t* d, int32_t l, uint8_t* im, int32_t* t,
                                            int32_t* u, int32_t a, int32_t* h, int32_t* w) {
            if (appels++ < echecs)
                return code;
            return ZELH264_DecodePaquet(i, d, l, im, t, u, a, h, w);
        };
        return o;
    }

    HorlogeTest horloge;
    std::atomic<double> chargeProcessus{0}, chargeSysteme{0};
    std::vector<std::unique_ptr<TH_TransportClient>> transports;
    std::vector<std::unique_ptr<TH_DecodeClient>> decodeurs;
    std::thread overlay;
    std::atomic<bool> overlayFin{false};
    std::mutex verrou;
    std::vector<int32_t> tailles;
    bool garderImages = false; // set before the overlay starts
    std::vector<Octets> images;
    std::vector<int64_t> pauses;
    std::vector<std::filesystem::path> imagesDefaut;
    std::atomic<int> appels{0};
    int voieObservee = 0;
    std::atomic<bool> voieCoupee{false};
    std::atomic<bool> coupureVue{false};
    std::function<void()> pendantCoupure; // run on the decode thread during the cut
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
    ASSERT_TRUE(VerseJusqua(0, Flux_().h264, [&] { return Remises() >= 20 && Compteur(0) >= 30; }));
    std::lock_guard<std::mutex> g(verrou);
    for (int32_t t : tailles)
        EXPECT_EQ(t, TailleBmp);
    EXPECT_EQ(decodeurs[0]->EchecsConsecutifs.load(), 0);
}

// Each picture handed over is the one of ffmpeg's own decode it is closest to: the pictures of a
// stream with B-frames reach the overlay in presentation order, a few pictures behind the
// decode (the decoder holds as many as the stream reorders).
TEST_F(DecodeTest, H264PicturesWithBFramesReachTheOverlayInPresentationOrder)
{
    const Flux& f = Flux_();
    ASSERT_EQ(f.bFfmpeg.size(), 100u * Largeur * Hauteur * 3);
    garderImages = true;
    ASSERT_EQ(f.imagesB.size(), 100u);
    const auto derniere = int32_t(f.bImages.size() - std::size_t(f.imagesB.back().position));
    TH_DecodeClient& d = Lance(0, 2);
    JoueOverlay(0);
    // The first four pictures: three decode, one comes out. The others once the pictures may
    // be handed over.
    const auto debut = std::size_t(f.imagesB[4].position);
    Verse(0, f.bImages.data(), debut);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) >= 1; }));
    horloge.avance(TH_DecodeClient::DelaiReferenceMs);
    Verse(0, f.bImages.data() + debut, f.bImages.size() - debut);
    // Every picture decoded but the last, whose end no further picture shows.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Remplissage(Transport(0)) == 0 && d.RemplissageTravail <= derniere; }));
    overlayFin = true;
    overlay.join();
    ASSERT_GE(images.size(), 20u) << "most pictures handed over";
    int precedente = -1;
    for (const Octets& image : images) {
        ASSERT_EQ(image.size(), std::size_t(TailleBmp));
        const codec_test::ImageProche proche = codec_test::ImageLaPlusProche(image.data(), f.bFfmpeg, Largeur, Hauteur);
        EXPECT_GT(proche.psnr, 40.0) << "picture " << proche.indice;
        EXPECT_GT(proche.indice, precedente) << "after picture " << precedente;
        precedente = proche.indice;
    }
    // 99 pictures decoded (the last has no end): the decoder still holds the two it reorders.
    EXPECT_LE(precedente, 96);
}

TEST_F(DecodeTest, Mpeg4PicturesReachTheOverlay)
{
    Lance(3, 0);
    JoueOverlay(3);
    Verse(3, Flux_().mpeg4);
    ASSERT_TRUE(VerseJusqua(3, Flux_().mpeg4, [&] { return Remises() >= 20; }));
    std::lock_guard<std::mutex> g(verrou);
    for (int32_t t : tailles)
        EXPECT_EQ(t, TailleBmp);
}

// The state list's rate right after a pane restart, the decode thread and the list each on the
// process's real clock: a 25 pictures/s MPEG-4 stream poured as a camera sends it shows about
// 25 img/s (the count starts at the restart; the stream starts there too).
TEST_F(DecodeTest, TheStateListShowsTheStreamsRateRightAfterAPaneRestart)
{
    constexpr int Images = 150, IntervalleMs = 40;
    zr8::test::TempFolder d;
    ASSERT_TRUE(codec_test::EncodeMire(d.path() / "r.m4v", Largeur, Hauteur, Images, {"-c:v", "mpeg4", "-g", "25"}, "m4v"));
    const Octets flux = codec_test::Lit(d.path() / "r.m4v");
    const auto images = codec_test::ImagesSondees(d.path() / "r.m4v");
    ASSERT_EQ(images.size(), std::size_t(Images));
    Camera(0, "CAM1", "127.0.0.1", 1, 0);
    transports.push_back(std::make_unique<TH_TransportClient>(true, 0, horloge));
    PublieTransportVoie(0, transports.back().get());
    decodeurs.push_back(std::make_unique<TH_DecodeClient>(false, 0, zr8::clock(), Outils()));
    JoueOverlay(0);
    Verse(0, Flux_().mpeg4);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) >= 20; }, 30000)) << "the pane shows its camera";

    // The restart: the pane stops, its decode thread lets go, the pane starts again.
    Voie(0, [](FicheVoie& v) { v.VoieActive = 0; });
    ASSERT_TRUE(zr8::test::waitUntil([&] { return EtapeThread.Decodage[0].load() == 4; }));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Remplissage(Transport(0)) == 0; }));
    Voie(0, [](FicheVoie& v) { v.VoieActive = 1; });
    const int64_t debut = zr8::clock().nowMs();
    for (int i = 0; i < Images; ++i) {
        const auto de = std::size_t(images[std::size_t(i)].position);
        const auto a = i + 1 < Images ? std::size_t(images[std::size_t(i) + 1].position) : flux.size();
        Verse(0, flux.data() + de, a - de);
        const int64_t echeance = debut + int64_t{i + 1} * IntervalleMs;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max<int64_t>(0, echeance - zr8::clock().nowMs())));
    }
    // The rate the stream was really poured at (a loaded machine may pour late).
    const double versees = (Images - 1) * 1000.0 / double(zr8::clock().nowMs() - debut);
    // Every picture decoded but the last, whose end no further picture shows.
    const auto derniere = static_cast<int32_t>(flux.size() - std::size_t(images.back().position));
    ASSERT_TRUE(zr8::test::waitUntil(
        [&] { return Remplissage(Transport(0)) == 0 && decodeurs.back()->RemplissageTravail.load() <= derniere; }));
    const std::vector<std::string> lignes = LignesEtatsAffichage(1, HorlogeComptageMs());
    ASSERT_EQ(lignes.size(), 3u);
    int debit = 0;
    ASSERT_EQ(std::sscanf(lignes[0].c_str(), "CAM1 : %d img/s", &debit), 1) << lignes[0];
    // A picture decoded while the overlay holds the previous one is not counted: a few may be
    // missing on a loaded machine, never more than a sixth.
    EXPECT_GE(debit, versees * 5 / 6) << lignes[0] << ", poured at " << versees;
    EXPECT_LE(debit, versees + 1) << lignes[0] << ", poured at " << versees;
}

// An overlay slower than the decoder: the picture it draws from is never written while it
// holds it, however many checks find it busy; the next picture goes to the other buffer, and
// once both are taken the decoder hands nothing over until the overlay lets go.
TEST_F(DecodeTest, APictureTheOverlayHoldsIsNeverRewritten)
{
    Lance(3, 0);
    Verse(3, Flux_().mpeg4);
    TamponsRemise& remise = TableVoies[3].Remise;
    ASSERT_TRUE(zr8::test::waitUntil([&] { return remise.ImageVisuPrete(); }));
    const uint8_t* tenue = nullptr;
    std::vector<uint8_t> dessinee;
    int32_t remisesALaTenue = 0; // a slow test thread may take hold after a later hand-over
    SousVerrouVoie(3, [&](FicheVoie& v) {
        const auto image = remise.Tient();
        tenue = image.Octets;
        dessinee.assign(tenue, tenue + image.Taille);
        remisesALaTenue = v.CompteurImages;
    });
    ASSERT_NE(tenue, nullptr);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(3) > remisesALaTenue; }))
        << "handed once the checks ran out";
    EXPECT_TRUE(std::equal(dessinee.begin(), dessinee.end(), tenue)) << "the held picture was written";
    EXPECT_NE(remise.ImageVisu(), tenue);
    EXPECT_EQ(remise.ImageVisuTenue(), tenue);
    remise.Relache();
    const int32_t avant = Compteur(3);
    Verse(3, Flux_().mpeg4);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(3) > avant; })) << "released, pictures flow again";
}

TEST_F(DecodeTest, JpegPicturesOfThePreviewPaneReachItsThumbnailAtHalfScale)
{
    Lance(VoieApercu, 1);
    JoueOverlay(VoieApercu);
    Verse(VoieApercu, Flux_().mjpeg);
    ASSERT_TRUE(VerseJusqua(VoieApercu, Flux_().mjpeg, [&] { return Remises() >= 20; }));
    std::lock_guard<std::mutex> g(verrou);
    for (int32_t t : tailles)
        EXPECT_EQ(t, 54 + (Largeur / 2) * (Hauteur / 2) * 3);
}

TEST_F(DecodeTest, JpegPicturesOfAPaneWithoutDisplayAreConsumedWithoutDecoding)
{
    TH_DecodeClient& d = Lance(0, 1);
    Verse(0, Flux_().mjpeg);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Remplissage(Transport(0)) == 0 && d.RemplissageTravail <= 1000; }));
    EXPECT_EQ(Compteur(0), 0);
    EXPECT_EQ(d.EchecsConsecutifs, 0);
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

TEST_F(DecodeTest, A101stFailureAfterBytesCameGivesTheStreamUpOnce)
{
    for (const int echecs : {100, 101}) {
        SCOPED_TRACE(echecs);
        decodeurs.clear();
        appels = 0;
        voieCoupee = coupureVue = false;
        imagesDefaut.clear();
        const int n = voieObservee = echecs - 100;
        TH_DecodeClient& d = Lance(n, 2, Echoue(echecs, -1));
        Verse(n, Flux_().gopLong);
        ASSERT_TRUE(zr8::test::waitUntil([&] {
            return Compteur(n) > 0 || Lit(n, [](FicheVoie& v) { return v.CameraEnDefaut; }) == 1;
        }));
        if (echecs == 100) {
            EXPECT_TRUE(imagesDefaut.empty());
            EXPECT_FALSE(voieCoupee.load());
            EXPECT_EQ(Lit(n, [](FicheVoie& v) { return v.CameraEnDefaut; }), 0);
            EXPECT_EQ(d.EchecsConsecutifs.load(), 0) << "a picture clears the count";
            continue;
        }
        EXPECT_EQ(appels.load(), 101);
        std::lock_guard<std::mutex> g(verrou);
        ASSERT_EQ(imagesDefaut.size(), 1u);
        EXPECT_EQ(imagesDefaut[0], Visu().Dossiers.DossierBase / "Skins" / "badstream.jpg");
        EXPECT_TRUE(voieCoupee.load()) << "the pane is off during the 1,500 ms";
        EXPECT_EQ(Lit(n, [](FicheVoie& v) { return v.VoieActive; }), 1);
    }
}

// The pane emptied by the user during the cut stays empty; the thread stopped during the cut
// leaves at once without switching the pane back on.
TEST_F(DecodeTest, TheCutGivesThePaneBackOnlyAsItWasAndEndsOnTheStop)
{
    struct Cas {
        const char* nom;
        bool vide;
    };
    for (const Cas& c : {Cas{"emptied", true}, Cas{"stopped", false}}) {
        SCOPED_TRACE(c.nom);
        const int n = voieObservee = c.vide ? 3 : 4;
        std::atomic<TH_DecodeClient*> decodeur{nullptr};
        pendantCoupure = [&, n] {
            if (c.vide)
                Voie(n, [](FicheVoie& v) { VideCameraVoie(v); });
            else
                decodeur.load()->Terminate();
        };
        appels = 0;
        coupureVue = voieCoupee = false;
        TH_DecodeClient& d = Lance(n, 2, Echoue(101, -1));
        decodeur = &d;
        Verse(n, Flux_().gopLong);
        ASSERT_TRUE(zr8::test::waitUntil([&] { return coupureVue.load(); }));
        if (c.vide) {
            // The thread goes on with the pane off: its inactive-pane step.
            ASSERT_TRUE(zr8::test::waitUntil([&] { return EtapeThread.Decodage[n].load() == 4; }));
        } else {
            ASSERT_TRUE(d.WaitFor(10000)) << "the stop ends the cut's wait";
        }
        EXPECT_EQ(Lit(n, [](FicheVoie& v) { return v.VoieActive; }), 0);
        EXPECT_EQ(Lit(n, [](FicheVoie& v) { return v.CameraEnDefaut; }), 0);
        decodeurs.clear();
        pendantCoupure = nullptr;
    }
}

TEST_F(DecodeTest, AnUndecodableStreamStopsThePaneForGood)
{
    Lance(2, 2, Echoue(1000, -2));
    Verse(2, Flux_().h264);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Lit(2, [](FicheVoie& v) { return v.CameraEnDefaut; }) == 1; }));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return EtapeThread.Decodage[2].load() == 4; }));
    EXPECT_EQ(Lit(2, [](FicheVoie& v) { return v.VoieActive; }), 0);
    EXPECT_EQ(appels.load(), 1);
}

TEST_F(DecodeTest, ANewConnectionRestartsTheReferenceSearch)
{
    TH_DecodeClient& d = Lance(0, 2);
    JoueOverlay(0);
    horloge.avance(TH_DecodeClient::DelaiReferenceMs);
    Verse(0, Flux_().h264);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) >= 5; }));
    horloge.avance(TH_DecodeClient::DelaiReferenceMs);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Remises() > 0 && d.RemplissageTravail.load() < 2000; }));
    Voie(0, [](FicheVoie& v) { v.NouvelleConnexion = 1; });
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Lit(0, [](FicheVoie& v) { return v.NouvelleConnexion; }) == 0; }));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return !TableVoies[0].Remise.Occupee(); }));
    const std::size_t remises = Remises();
    const int32_t avant = Compteur(0);
    Verse(0, Flux_().h264);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) >= avant + 20; }));
    EXPECT_EQ(Remises(), remises) << "a new reference: 3 s before pictures are handed over again";
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return v.DecodeurOuvert; }), 1);
}

TEST_F(DecodeTest, AnOverflowingWorkBufferDropsTheBytesAndSearchesAgain)
{
    TH_DecodeClient& d = Lance(0, 2);
    const Octets zeros(1000000, 0);
    Verse(0, zeros);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return d.RemplissageTravail.load() == 1000000; }));
    Verse(0, zeros.data(), 600000);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return d.RemplissageTravail.load() == 0 && Remplissage(Transport(0)) == 0; }));
    Verse(0, Flux_().h264);
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) >= 20; }));
}

TEST_F(DecodeTest, TheSecondPauseIsSkippedOnlyWhileAFurtherPictureWaits)
{
    zr8::test::TempFolder d;
    ASSERT_TRUE(codec_test::EncodeMire(d.path() / "p.h264", Largeur, Hauteur, 20, {"-c:v", "libx264", "-bf", "0"}, "h264"));
    const Octets flux = codec_test::Lit(d.path() / "p.h264");
    const auto images = codec_test::ImagesSondees(d.path() / "p.h264");
    ASSERT_EQ(images.size(), 20u);
    auto position = [&](std::size_t i) { return static_cast<std::size_t>(images[i].position); };
    Lance(0, 2);
    // Caught up: each picture arrives alone, so every decode keeps both pauses.
    Verse(0, flux.data(), position(2));
    for (std::size_t i = 2; i < 6; ++i) {
        ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) == static_cast<int32_t>(i - 1); }));
        Verse(0, flux.data() + position(i), position(i + 1) - position(i));
    }
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) == 5 && NombrePauses(30) >= 5; }));
    EXPECT_EQ(NombrePauses(30), 5u);
    // Behind: the rest at once; only the decode that catches up pauses 30 ms.
    Verse(0, flux.data() + position(6), flux.size() - position(6));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) == 19 && NombrePauses(30) >= 6; }));
    EXPECT_EQ(NombrePauses(30), 6u);
}

TEST_F(DecodeTest, APaneOutsideTheTableEndsAfterItsFirstSecond)
{
    TH_DecodeClient d(false, NombreVoies, horloge, Outils());
    ASSERT_TRUE(d.WaitFor(5000));
    EXPECT_EQ(Pauses(), std::vector<int64_t>{TH_DecodeClient::AttenteDemarrageMs});
}

TEST_F(DecodeTest, SeventeenThreadsStoppedWhileDecodingEndWithinTheBoundedWait)
{
    for (int n = 0; n < NombreVoies; ++n)
        Lance(n, n % 2 == 0 ? 2 : 0);
    for (int n = 0; n < NombreVoies; ++n)
        Verse(n, n % 2 == 0 ? Flux_().gopLong : Flux_().mpeg4);
    ASSERT_TRUE(zr8::test::waitUntil([&] {
        for (int n = 0; n < NombreVoies; ++n)
            if (Compteur(n) == 0)
                return false;
        return true;
    }));
    for (auto& d : decodeurs)
        d->Terminate();
    for (auto& d : decodeurs)
        EXPECT_TRUE(d->WaitFor(2000)) << d->Voie;
}

// The panel as the decode thread sees it: the test plays the pane switch by setting the tag.
class PanneauEnregistre final : public SortiePanneau {
public:
    bool SurPanneau() override { return tag.load(); }
    void Montre(bool) override {}
    void Pousse(const uint8_t*, int32_t taille, uint64_t) override
    {
        std::lock_guard<std::mutex> g(verrou);
        tailles.push_back(taille);
    }
    void Zoom(int32_t, int32_t, int32_t, int32_t) override {}
    void BasculePanneau(int32_t codec) override
    {
        EXPECT_EQ(codec, 2);
        ++bascules;
        tag = true;
    }
    void RetourImage(int32_t) override { tag = false; }
    void Dimensionne() override {}
    std::vector<int32_t> Poussees()
    {
        std::lock_guard<std::mutex> g(verrou);
        return tailles;
    }

    std::atomic<bool> tag{false};
    std::atomic<int> bascules{0};

private:
    std::mutex verrou;
    std::vector<int32_t> tailles;
};

class PanneauDecodeTest : public DecodeTest {
protected:
    PanneauDecodeTest() { Visu().Mots.ModeDirectX = 1; }
    ~PanneauDecodeTest() override
    {
        decodeurs.clear();
        Visu().Mots.ModeDirectX = 0;
        Lecteur().LiaisonLente = 0;
    }
    // Pane 0 on the panel route, switched to its panel by a first burst of bytes.
    void LancePanneau()
    {
        OutilsDecodage o = Outils();
        o.Panneau = [this](int) -> SortiePanneau* { return &panneau; };
        Lance(0, 2, std::move(o));
        Verse(0, Flux_().h264.data(), 100);
        ASSERT_TRUE(zr8::test::waitUntil([&] { return panneau.bascules.load() == 1; }));
        // Step 6 begins the cycle after the switch, which empties both buffers.
        ASSERT_TRUE(zr8::test::waitUntil([&] { return EtapeThread.Decodage[0].load() == 6; }));
    }
    PanneauEnregistre panneau;
};

TEST_F(PanneauDecodeTest, APictureOverTheLimitIsNeverPushed)
{
    LancePanneau();
    Octets gros{0, 0, 0, 1, 0x67};
    gros.resize(1100000, 0xFF);
    Verse(0, gros);
    Verse(0, Flux_().h264);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Compteur(0) >= 50; }));
    for (int32_t t : panneau.Poussees())
        EXPECT_LT(t, TH_DecodeClient::TailleImagePanneau);
    EXPECT_EQ(panneau.bascules.load(), 1);
}

TEST_F(PanneauDecodeTest, ASlowLinkSkipsToTheNewestKeyPicture)
{
    zr8::test::TempFolder d;
    ASSERT_TRUE(codec_test::EncodeMire(d.path() / "g5.h264", Largeur, Hauteur, 30, {"-c:v", "libx264", "-bf", "0", "-g", "5"}, "h264"));
    const Octets flux = codec_test::Lit(d.path() / "g5.h264");
    const auto images = codec_test::ImagesSondees(d.path() / "g5.h264");
    ASSERT_EQ(images.size(), 30u);
    // Once no more than the last picture's bytes wait, every earlier picture was pushed or dropped.
    const auto derniere = static_cast<int32_t>(flux.size()) - static_cast<int32_t>(images[29].position);
    for (const bool lente : {false, true}) {
        SCOPED_TRACE(lente);
        decodeurs.clear();
        transports.clear();
        panneau.tag = false;
        panneau.bascules = 0;
        Lecteur().LiaisonLente = lente;
        LancePanneau();
        const std::size_t avant = panneau.Poussees().size();
        Verse(0, flux);
        // All 30 pictures; a slow link drops the 5 that precede a key picture.
        const std::size_t attendues = lente ? 25 : 30;
        ASSERT_TRUE(zr8::test::waitUntil([&] { return Remplissage(Transport(0)) == 0; })) << "taken at once";
        ASSERT_TRUE(zr8::test::waitUntil([&] { return decodeurs.back()->RemplissageTravail.load() <= derniere; }));
        ASSERT_TRUE(zr8::test::waitUntil([&] { return panneau.Poussees().size() - avant >= attendues; }));
        EXPECT_EQ(panneau.Poussees().size() - avant, attendues);
    }
}

TEST(ZoomPanneau, FramesFromThePaneRecord)
{
    struct Cas {
        uint8_t raz, actif, applique, manuel;
        int32_t niveau, x, y;
        std::optional<CadreZoom> attendu;
    } cas[] = {
        {1, 1, 1, 1, 2, 10, 10, CadreZoom{0, 0, 100, 100}},
        {0, 0, 0, 0, 2, 50, 50, std::nullopt},
        {0, 1, 1, 0, 2, 50, 50, std::nullopt},
        {0, 1, 0, 0, 2, 50, 50, CadreZoom{25, 25, 50, 50}},
        {0, 1, 0, 0, 3, 5, 95, CadreZoom{0, 70, 30, 30}},
        {0, 1, 0, 0, 7, 99, 0, CadreZoom{75, 0, 25, 25}},
        {0, 1, 0, 1, 0, 10, 20, CadreZoom{10, 20, 40, 30}},
    };
    for (const Cas& c : cas) {
        FicheVoie v;
        v.ZoomRaz = c.raz;
        v.ZoomActif = c.actif;
        v.ZoomApplique = c.applique;
        v.ZoomManuel = c.manuel;
        v.ZoomNiveau = c.niveau;
        v.ZoomX = c.x;
        v.ZoomY = c.y;
        v.ZoomLargeur = 40;
        v.ZoomHauteur = 30;
        EXPECT_EQ(ZoomAAppliquer(v), c.attendu) << int(c.raz) << int(c.actif) << int(c.niveau) << " " << c.x;
        if (c.attendu && !c.raz) {
            EXPECT_EQ(v.ZoomApplique, 1);
        }
    }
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

// The system load as the sampler figures it from two /proc/stat snapshots taken one second apart
// on 8 processors (4 to 7 fully busy with another program, 0 to 3 busy 85 % of the second),
// counting the processors `permis` allows.
double ChargeSystemeDesFixtures(std::function<bool(int)> permis)
{
    struct SourcesFixtures : SourcesCpu {
        std::string stat;
        std::function<bool(int)> permis;
        uint64_t Maintenant() override { return 0; }
        void TempsProcessus(uint64_t& k, uint64_t& u) override { k = u = 0; }
        void TempsSysteme(uint64_t& i, uint64_t& k, uint64_t& u) override
        {
            const TempsSystemeCpu t = TempsProcesseursPermis(stat, permis, 100'000);
            i = t.inactif, k = t.noyau, u = t.utilisateur;
        }
        int Processeurs() override { return 4; }
    } sources;
    sources.permis = std::move(permis);
    const std::filesystem::path dossier = std::filesystem::path(ZR8_SOURCE_DIR) / "tests/viewer/live/proc_stat";
    ChargeCpu charge(sources);
    sources.stat = zr8::readFileBytes(dossier / "avant.txt").value_or("");
    charge.ChargeCPUSysteme();
    sources.stat = zr8::readFileBytes(dossier / "apres.txt").value_or("");
    return charge.ChargeCPUSysteme();
}

TEST_F(DecodeTest, OnlyTheLoadOfTheProcessorsTheViewerMayUseShedsItsPanes)
{
    struct Cas {
        const char* nom;
        std::function<bool(int)> permis;
        double charge;
        bool delestage;
    } cas[] = {{"bound to 0 to 3: the busy 4 to 7 belong to another program", [](int n) { return n < 4; }, 85, false},
               {"every processor allowed: the whole machine is loaded", [](int) { return true; }, 92, true}};
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        chargeProcessus = 0;
        chargeSysteme = ChargeSystemeDesFixtures(c.permis);
        ASSERT_DOUBLE_EQ(chargeSysteme.load(), c.charge);
        Lance(n, 0);
        Verse(n, Flux_().mpeg4.data(), 2000);
        ASSERT_TRUE(zr8::test::waitUntil([&] {
            return Lit(n, [](FicheVoie& v) { return v.DernierDelestage != 0; }) ||
                   decodeurs.back()->RemplissageTravail.load() > 0;
        }));
        EXPECT_EQ(Lit(n, [](FicheVoie& v) { return v.DernierDelestage != 0; }), c.delestage);
        decodeurs.pop_back();
        ++n;
    }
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

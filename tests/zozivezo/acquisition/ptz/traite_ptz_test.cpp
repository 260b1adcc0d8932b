// TraitePTZ against recording cameras on loopback (a second one on 127.0.0.2 plays the PTZ
// server), with a clock of the test's own.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/acquisition/objet_http.h"
#include "cameras_ptz.h"
#include "horloge_ptz.h"
#include "requetes_ptz.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace zr8::test {
namespace {

using Recus = std::vector<std::string>;

// The suite starts right after the "&", so callers pass it without a separator; the second
// argument switches the credentials to those of the PTZ server.
std::string Axis(const std::string& suite, const std::string& basic = BasicCamera)
{
    return E1("/axis-cgi/com/ptz.cgi?camera=1&" + suite, basic);
}

// The camera and the PTZ server are two separate recorders with different credentials, so a test
// sees both where a request went and which log-in it carried. Type 1 is only the default; tests of
// other cameras overwrite TypePtz before raising a request.
class TraitePtz : public ::testing::Test {
protected:
    TraitePtz()
    {
        CameraHttp c;
        c.port = camera_.Port();
        objet_ = dossier_.Objet(c);
        o().Canal = 1;
        o().TypePtz = 1;
        o().AdresseServeurPtz = "127.0.0.2";
        o().PortServeurPtz = serveur_.Port();
        o().UtilisateurServeurPtz = "ptz";
        o().MotDePasseServeurPtz = "serveur";
    }

    TH_RecupVideo& o() { return *objet_; }
    BlocDemandePTZ& b() { return objet_->DemandePTZ; }

    // Raises requests as the analysis does, under the camera lock.
    template <typename F>
    void Demande(F&& f)
    {
        // The lock is released when Demande returns, thus before the test calls Traite.
        VerrouCamera verrou(o().IndexCamera);
        f(b());
    }
    void Point(int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
    {
        // Takes no lock itself: call it inside a Demande lambda, which already holds the camera
        // lock.
        b().PtzX = x;
        b().PtzY = y;
        b().PtzLargeur = largeur;
        b().PtzHauteur = hauteur;
    }
    void AllerPreset(int32_t index, int32_t delai = 0)
    {
        // The index counts from 0 while the requests count from 1: index 4 is expected as preset
        // 5. The delay is in seconds, and 0 asks for no return.
        Demande([&](BlocDemandePTZ& d) {
            d.NumeroPreset = index;
            d.DelaiRetourPreset = delai;
            d.DemandeAllerPreset = 1;
        });
    }
    void Traite() { TraitePTZ(objet_.get()); }

    // Declared first, so the test clock is installed before the object is built and removed only
    // after the object is gone.
    HorlogePtz horloge_;
    CameraPtz camera_;
    CameraPtz serveur_{"127.0.0.2"};
    DossierHttp dossier_;
    std::unique_ptr<TH_RecupVideo> objet_;
};

// Two requests raised together compete for one call. The move wins and the area zoom is dropped,
// not postponed, as the empty second reading shows.
TEST_F(TraitePtz, OneRequestPerCallInTheSenderOrder)
{
    o().TypePtz = 10;
    Demande([&](BlocDemandePTZ& d) {
        Point(400, 200, 640, 480);
        d.DemandeDeplacement = 1;
        d.DemandeZoomZone = 1;
    });
    Traite();
    // The raised point (400, 200) is expected 30 further on both axes. In a 640 by 480 picture the
    // centre is (320, 240), so (430, 230) is 110 to the right and only 10 off vertically, which
    // gives a plain move to the right.
    EXPECT_EQ(camera_.Recus(), Recus{E1("/cgi-bin/camctrl.cgi?move=right")}) << "the move, at (430, 230)";
    EXPECT_EQ(b().DemandeZoomZone, 0) << "the area zoom taken with it is lost";
    Traite();
    EXPECT_EQ(camera_.Recus(), Recus{});

    // Unlike the area zoom above, a preset pending behind a zoom survives and goes out on the next
    // call. The third call shows that nothing is left.
    Demande([&](BlocDemandePTZ& d) {
        d.DemandeZoomAvant = 1;
        d.DemandeAllerPreset = 1;
        d.NumeroPreset = 1;
    });
    Traite();
    Traite();
    Traite();
    EXPECT_EQ(camera_.Recus(), (Recus{E1("/cgi-bin/camctrl.cgi?zoom=tele"), E1("/cgi-bin/recall.cgi?recall=2")}));
}

TEST_F(TraitePtz, AnAreaZoomWithoutSizeIsConsumedWithoutAConnection)
{
    // A width of 0 is enough to make the area unusable, even with a height of 480. The request
    // flag must still be cleared, or it would come back on each later call.
    Demande([&](BlocDemandePTZ& d) {
        Point(100, 50, 0, 480);
        d.DemandeZoomZone = 1;
    });
    Traite();
    EXPECT_EQ(b().DemandeZoomZone, 0);
    EXPECT_EQ(b().PtzEnMouvement, 0);
    EXPECT_EQ(camera_.Recus(), Recus{});
}

TEST_F(TraitePtz, EachSendMarksThePtzMovingAtTheProcessClock)
{
    // The cast comes before the product because 3,000,000,000 does not fit in a 32-bit int. From
    // its start at 5,000,000 the clock reaches 3,005,000,000, so a time kept in 32 bits would fail
    // the comparison below.
    horloge_.avance(int64_t(3) * 1000 * 1000 * 1000); // past 2^31 ms: 35 days of uptime
    const int64_t avant = zr8::clock().nowMs();
    Demande([](BlocDemandePTZ& d) { d.DemandeZoomArriere = 1; });
    Traite();
    EXPECT_EQ(b().PtzEnMouvement, 1);
    // Sleeping moves this clock, so equality also requires the mark to carry the time from before
    // any wait in the send.
    EXPECT_EQ(b().HeurePtzEnMouvement, avant);
    EXPECT_EQ(camera_.Recus(), Recus{Axis("rzoom=-100")});
}

TEST_F(TraitePtz, AGotoWithADelayReturnsToPreset1)
{
    AllerPreset(4, 30);
    Traite();
    EXPECT_EQ(camera_.Recus(), Recus{Axis("gotoserverpresetno=5")});
    // At 29 s nothing may leave; the further second makes exactly 30 s, and the return is already
    // due at that value.
    horloge_.avance(29000);
    Traite();
    EXPECT_EQ(camera_.Recus(), Recus{});
    horloge_.avance(1000);
    Traite();
    EXPECT_EQ(camera_.Recus(), Recus{Axis("gotoserverpresetno=1")});
    horloge_.avance(60000);
    Traite();
    EXPECT_EQ(camera_.Recus(), Recus{}) << "the return itself arms no further return";
}

TEST_F(TraitePtz, AZoomCancelsTheReturnAndAStopZoomLeavesItArmed)
{
    AllerPreset(4, 30);
    Traite();
    Demande([](BlocDemandePTZ& d) { d.DemandeZoomAvant = 1; });
    Traite();
    // The whole delay has passed since the zoom, so an armed return would show up here as a third
    // request.
    horloge_.avance(30000);
    Traite();
    EXPECT_EQ(camera_.Recus(), (Recus{Axis("gotoserverpresetno=5"), Axis("rzoom=100")}));

    AllerPreset(2, 30);
    Traite();
    // Same steps with a stop instead of a zoom: the return to preset 1 must still follow the stop.
    Demande([](BlocDemandePTZ& d) { d.DemandeArretZoom = 1; });
    Traite();
    horloge_.avance(30000);
    Traite();
    EXPECT_EQ(camera_.Recus(), (Recus{Axis("gotoserverpresetno=3"), Axis("continuouszoommove=0"),
                                      Axis("gotoserverpresetno=1")}));
}

TEST_F(TraitePtz, APresetThroughThePtzServerIsCopiedToACameraWithPtz)
{
    o().TypePtz = 9;
    o().ServeurPtz = 1;
    o().AvecPtz = 1;
    AllerPreset(2);
    Traite();
    // The server gets the preset in its own request form, whatever the camera's type, while the
    // copy to the camera uses the form of type 9.
    EXPECT_EQ(serveur_.Recus(), Recus{Axis("gotoserverpresetno=3", BasicServeur)});
    EXPECT_EQ(camera_.Recus(), Recus{E1("/nphControlCamera?Direction=Preset&PresetOperation=Move&Data=3")});

    // Without AvecPtz the same preset goes to the server alone.
    o().AvecPtz = 0;
    AllerPreset(2);
    Traite();
    EXPECT_EQ(serveur_.Recus(), Recus{Axis("gotoserverpresetno=3", BasicServeur)});
    EXPECT_EQ(camera_.Recus(), Recus{});

    // Moves go to the server; zooms always go to the camera.
    Demande([&](BlocDemandePTZ& d) {
        Point(3, -4, 640, 480);
        d.DemandeDeplacement = 1;
    });
    Traite();
    Demande([](BlocDemandePTZ& d) { d.DemandeZoomAvant = 1; });
    Traite();
    EXPECT_EQ(serveur_.Recus(), Recus{Axis("continuouspantiltmove=3,-4", BasicServeur)});
    EXPECT_EQ(camera_.Recus(), Recus{E1("/nphControlCamera?Direction=ZoomTele")});
}

// Index 4 gives preset5, and the body is 29 bytes long, which E3 writes as Content-Length. Both
// constants need BasicCamera, which the included header defines earlier and which is therefore
// initialised first.
const std::string Efface5 = E3("/cgi-bin/operator/preset.cgi", "delpos=preset5&delpos=preset5");
const std::string Stocke5 = E3("/cgi-bin/operator/preset.cgi", "addpos=preset5&addpos=preset5");

TEST_F(TraitePtz, AVivotekPz7121StoreDeletesThenStoresOnANewConnection)
{
    o().TypePtz = 15;
    Demande([](BlocDemandePTZ& d) {
        d.NumeroPreset = 4;
        d.DemandeMemorisePreset = 1;
    });
    Traite();
    // The waits are compared in order, so a changed or added pause fails here. No real time
    // passes: they only move the test clock by 2001 ms.
    EXPECT_EQ(horloge_.Attentes(), (std::vector<int64_t>{1, 1500, 500}));
    EXPECT_EQ(camera_.Recus(), (Recus{Efface5, Stocke5}));
}

TEST_F(TraitePtz, AVivotekPz7121StoreThroughTheServerLeavesThePresetStored)
{
    o().TypePtz = 15;
    o().ServeurPtz = 1;
    o().AvecPtz = 1;
    Demande([](BlocDemandePTZ& d) {
        d.NumeroPreset = 4;
        d.DemandeMemorisePreset = 1;
    });
    Traite();
    EXPECT_EQ(horloge_.Attentes(), (std::vector<int64_t>{1, 1500, 500}));
    // An empty string stands for a connection on which nothing was written, unlike an empty list,
    // which means no connection.
    EXPECT_EQ(serveur_.Recus(), Recus{""}) << "the server's grammar has no delete: nothing is written";
    EXPECT_EQ(camera_.Recus(), (Recus{Efface5, Stocke5}));

    // NumeroPreset keeps the 4 set earlier. With AvecPtz at 0 the camera receives the store
    // without the delete before it.
    o().AvecPtz = 0;
    Demande([](BlocDemandePTZ& d) { d.DemandeMemorisePreset = 1; });
    Traite();
    EXPECT_EQ(serveur_.Recus(), Recus{""});
    EXPECT_EQ(camera_.Recus(), Recus{Stocke5});
}

// Five calls for four requests: move, zoom, stop of the move, stop of the zoom, then nothing. Each
// stop waits in its own flag and goes out only when no new request is pending, one per call.
TEST_F(TraitePtz, APulseMoveIsStoppedByALaterCallWithNothingElsePending)
{
    o().TypePtz = 7;
    o().TexteCookie = "Cookie: id=42";
    Demande([&](BlocDemandePTZ& d) {
        Point(-30, -30, 640, 480);
        d.DemandeDeplacement = 1;
    });
    Traite();
    EXPECT_EQ(b().ArretDeplacementAttendu, 1);
    Demande([](BlocDemandePTZ& d) { d.DemandeZoomAvant = 1; });
    Traite();
    EXPECT_EQ(b().ArretDeplacementAttendu, 1) << "a zoom pending goes first";
    Traite();
    EXPECT_EQ(b().ArretDeplacementAttendu, 0);
    Traite();
    EXPECT_EQ(b().ArretZoomAttendu, 0);
    Traite();
    const std::string sanyo = "/cgi-bin/opecmd.cgi?ope=51&cmd=";
    EXPECT_EQ(camera_.Recus(), (Recus{E4(sanyo + "1", "Cookie: id=42"), E4(sanyo + "9", "Cookie: id=42"),
                                      E4(sanyo + "12", "Cookie: id=42"), E4(sanyo + "11", "Cookie: id=42")}));
}

TEST_F(TraitePtz, GanzStartZoomOutSendsPosition0)
{
    o().TypePtz = 26;
    Demande([](BlocDemandePTZ& d) { d.DemandeZoomArriere = 1; });
    Traite();
    // The comparison is byte for byte, and the expected path has no slash before cgi-bin.
    EXPECT_EQ(camera_.Recus(),
              Recus{E1("cgi-bin/action.fcgi?action=set_setup&menu=video.af&af_cmd=zoom&af_value=0")});
}

TEST_F(TraitePtz, DahuaZoomPulseStopsAfter300Ms)
{
    {
        o().TypePtz = 24; // without an SDK log-in: the connection opens, nothing is written
        Traite(); // idle: the pulse clock follows the clock
        EXPECT_EQ(o().HorlogeArretZoom, zr8::clock().nowMs());
        // Set by hand, as if a zoom had just been sent. The idle call above fixed the start of the
        // pulse, so 300 ms later the stop is not yet due and at 301 ms it is.
        b().ArretZoomAttendu = 1;
        horloge_.avance(300);
        Traite();
        EXPECT_EQ(b().ArretZoomAttendu, 1);
        EXPECT_EQ(camera_.Recus(), Recus{});
        horloge_.avance(1);
        Traite();
        EXPECT_EQ(b().ArretZoomAttendu, 0);
        EXPECT_EQ(camera_.Recus(), Recus{""});

        // A start time in the future must not hold the zoom back for 5 s more: the stop goes out
        // at once.
        o().HorlogeArretZoom = zr8::clock().nowMs() + 5000; // the clock went back
        b().ArretZoomAttendu = 1;
        Traite();
        EXPECT_EQ(b().ArretZoomAttendu, 0);
        // The stop of a move has no such wait and leaves on the next call.
        b().ArretDeplacementAttendu = 1;
        Traite();
        EXPECT_EQ(b().ArretDeplacementAttendu, 0);
        EXPECT_EQ(camera_.Recus(), (Recus{"", ""}));
    }
}

TEST_F(TraitePtz, ARefusedConnectionDropsTheRequest)
{
    // Closed before the request is raised, so the connection is refused. The flag must be cleared
    // all the same, and no exception may escape.
    camera_.FermeEcoute();
    AllerPreset(0);
    EXPECT_NO_THROW(Traite());
    EXPECT_EQ(b().DemandeAllerPreset, 0);
    o().ServeurPtz = 1;
    // Second way to fail: the address itself cannot be used, this time on the path through the
    // server.
    o().AdresseServeurPtz = "not an address";
    Demande([](BlocDemandePTZ& d) { d.DemandeArret = 1; });
    EXPECT_NO_THROW(Traite());
    EXPECT_EQ(b().DemandeArret, 0);
}

} // namespace
} // namespace zr8::test

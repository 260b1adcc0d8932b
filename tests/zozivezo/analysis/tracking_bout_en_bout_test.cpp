// The tracking step and the PTZ sender together: the analysis raises its requests on the
// acquisition object of its slot, TraitePTZ sends them one per call to a recording PTZ_AXIS
// camera on loopback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zozivezo/analysis/banc_analyse.h"
#include "tests/zozivezo/acquisition/ptz/cameras_ptz.h"
#include "tests/zozivezo/acquisition/ptz/requetes_ptz.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/tracking_ptz.h"

using namespace zr8::test;

namespace {

using Recus = std::vector<std::string>;

std::string Axis(const std::string& suite)
{
    return E1("/axis-cgi/com/ptz.cgi?camera=1&" + suite);
}

// Joins an analysis bench to a recording camera through one acquisition object, so that a request
// raised by the tracking step is seen as the HTTP request the camera receives.
class TrackingAxis : public ::testing::Test {
protected:
    TrackingAxis()
    {
        TH_RecupVideo& o = banc_.Objet();
        o.AdresseCamera = "127.0.0.1";
        o.PortHttp = camera_.Port();
        o.Utilisateur = "admin";
        o.MotDePasse = "secret";
        o.TypePtz = 1;
        o.Canal = 1;
        // The analysis settings are written under the camera lock, the same one Passe takes to
        // copy them.
        VerrouCamera verrou(0);
        o.ZozivezoAnalyse.TrackingActif = 1;
        o.ZozivezoAnalyse.ZoomMaxTracking = 3;
        o.ZozivezoAnalyse.DureeTracking = 10;
    }

    // One analysis pass's tracking step, then three turns of the acquisition thread's sender.
    void Passe(std::vector<int32_t> x, std::vector<int32_t> y)
    {
        // The step works on a copy of the settings; the lock covers the copy alone and is released
        // before the step and the sender run.
        ReglagesAnalyse r;
        {
            VerrouCamera verrou(0);
            r = banc_.Objet().ZozivezoAnalyse;
        }
        TrackingPTZ(banc_.Analyse(), r, int(x.size()), x.data(), y.data(), 288, 352);
        // A pass with a target raises up to two requests, the centring and the zoom, and a call
        // sends one. Three calls therefore leave nothing waiting for the next pass.
        for (int i = 0; i < 3; ++i)
            TraitePTZ(&banc_.Objet());
    }

    BancAnalyse banc_{FamilleMjpeg};
    CameraPtz camera_;
};

TEST_F(TrackingAxis, TheCameraZoomsOntoTheTargetThenBackOutAndToPreset1)
{
    // The picture centre is (176,144), so the second blob is the nearer one and is centred on.
    Passe({10, 170}, {10, 130});
    EXPECT_EQ(camera_.Recus(), (Recus{Axis("center=170,130&imagewidth=352&imageheight=288"), Axis("rzoom=100")}));
    Passe({200}, {100});
    EXPECT_EQ(camera_.Recus(), (Recus{Axis("center=200,100&imagewidth=352&imageheight=288"), Axis("rzoom=100")}));
    // Two steps are owed per zoom-in, so the count is 4 after two passes. That is past the limit
    // of 3: this pass centres the camera without zooming.
    Passe({200}, {100});
    EXPECT_EQ(camera_.Recus(), (Recus{Axis("center=200,100&imagewidth=352&imageheight=288")}))
        << "four steps owed: the limit of 3 is reached";

    // One second more than the tracking period of 10 s, so the next pass without a blob starts the
    // return.
    banc_.Horloge().advance(11000);
    Recus retour;
    // Four passes pay back the four owed steps, the fifth asks for the preset and the sixth must
    // send nothing.
    for (int i = 0; i < 6; ++i) {
        Passe({}, {});
        for (std::string& r : camera_.Recus())
            retour.push_back(std::move(r));
    }
    const std::string sortie = Axis("rzoom=-100");
    EXPECT_EQ(retour, (Recus{sortie, sortie, sortie, sortie, Axis("gotoserverpresetno=1")}));
    EXPECT_EQ(banc_.Objet().TrackingEnCours, 0);
}

} // namespace

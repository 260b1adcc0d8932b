// The audio pull that the acquisition object starts stops with it, whatever it is waiting for.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/http/camera_factice.h"
#include "fixture_audio.h"
#include "zozivezo/acquisition/th_recupaudio.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

using namespace zr8::test;
using namespace std::chrono_literals;

namespace {

// Bound of the object's destructor: the pull's bounded stop (5 s) with room to spare.
constexpr auto BorneDestruction = 5s;

class RecupAudioArret : public ::testing::Test {
protected:
    // An object whose own pull reads the camera at `port`.
    std::unique_ptr<TH_RecupVideo> Objet(uint16_t port)
    {
        auto o = dossier.Objet({.variante = 1, .audioActif = 1, .port = port});
        EXPECT_NE(o->ThreadAudio, nullptr);
        FixeInactif(*o, 0);
        return o;
    }
    // Destroys the object; its duration.
    static std::chrono::steady_clock::duration Detruit(std::unique_ptr<TH_RecupVideo>& o)
    {
        const auto debut = std::chrono::steady_clock::now();
        o.reset();
        return std::chrono::steady_clock::now() - debut;
    }

    DossierAudio dossier;
};

} // namespace

TEST_F(RecupAudioArret, WhileWaitingForTamponSonToBeEmptied)
{
    Porte porte;
    CameraFactice camera({Morceaux({std::string(100, 'x')}, porte)});
    auto o = Objet(camera.Port());
    ASSERT_TRUE(AttendQue([&] { return o->ThreadAudio->LecturesCamera() == 1; }));
    FixeLongueurSon(*o, 1); // nobody empties it
    EXPECT_LT(Detruit(o), BorneDestruction);
}

TEST_F(RecupAudioArret, WhileConnectedToASilentCamera)
{
    CameraFactice camera({[](ConnexionFactice& c) { c.AttendFermeture(); }});
    auto o = Objet(camera.Port());
    ASSERT_TRUE(AttendQue([&] { return !camera.Recus().empty() && !camera.Recus()[0].empty(); }));
    EXPECT_LT(Detruit(o), BorneDestruction);
}

TEST_F(RecupAudioArret, TheProgramStopByteEndsTheWaitForAnEmptyBuffer)
{
    Porte porte;
    CameraFactice camera({Morceaux({std::string(100, 'x')}, porte)});
    auto o = Objet(camera.Port());
    ASSERT_TRUE(AttendQue([&] { return o->ThreadAudio->LecturesCamera() == 1; }));
    FixeLongueurSon(*o, 1);
    {
        const bool tenu = EntreSectionCritiqueDonnees() == 0;
        Etat().FlagFinApplication = 1;
        if (tenu)
            QuitteSectionCritiqueDonnees();
    }
    EXPECT_TRUE(AttendQue([&] { return o->ThreadAudio->Finished(); }));
}

/*
 * Builds a camera object with its connection request already raised, and a clock whose time is
 * only a counter. That counter moves in sleepMs alone, so a loop that never sleeps sees no time
 * pass.
 */
#include "objet_test.h"

#include "tests/support/loopback_port.h"


#include <chrono>
#include <thread>

#include "libs/store/verrous.h"

namespace zr8::test {

// dossier_ is declared before racine_, so the folder exists when ZR8_ROOT is pointed at it.
ProgrammeTest::ProgrammeTest() : racine_("ZR8_ROOT", dossier_.path().string())
{
    CreeSemaphores();
}

std::unique_ptr<TH_RecupVideo> CameraVoulue(uint16_t portHttp, int32_t indexCamera)
{
    ParametresAcquisition r;
    r.LibelleCamera = "Quai";
    r.IndexCamera = indexCamera;
    r.FamilleFlux = FamilleMjpeg;
    r.Canal = 1;
    r.AdresseCamera = "127.0.0.1";
    r.Utilisateur = "user";
    r.MotDePasse = "pass";
    r.PortHttp = portHttp;
    r.ModeReglage = 1;
    auto o = std::make_unique<TH_RecupVideo>(true, &r, 7);
    o->AcquisitionActive = 1;
    o->DemandeConnexion = 1;
    return o;
}

uint16_t PortFerme() { return freeLoopbackPort(); }

void HorlogeAcceleree::sleepMs(int64_t ms)
{
    if (ms <= 0)
        return;
    // A 2000 ms sleep really lasts 100 ms.
    std::this_thread::sleep_for(std::chrono::microseconds(ms * 50));
    maintenant_ += ms;
}

} // namespace zr8::test

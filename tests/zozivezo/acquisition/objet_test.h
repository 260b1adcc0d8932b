#pragma once
// Acquisition objects for the loop tests, built (suspended) in a program folder of their own,
// and a clock that runs faster than the real one.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace zr8::test {

class ProgrammeTest {
public:
    ProgrammeTest();
    const std::filesystem::path& Dossier() const { return dossier_.path(); }

private:
    TempFolder dossier_;
    ScopedEnv racine_;
};

// A settings-mode object for camera 7 at 127.0.0.1 on the given HTTP port (user "user",
// password "pass"), switched on and wanted by the settings window.
std::unique_ptr<TH_RecupVideo> CameraVoulue(uint16_t portHttp = 80, int32_t indexCamera = 0);

// A loopback port where nothing listens.
uint16_t PortFerme();

// A clock whose sleeps last 1/20 of their time while the time read moves by the whole of it:
// time-outs of seconds pass in a fraction of that while real peers still get real time.
class HorlogeAcceleree final : public Clock {
public:
    int64_t nowMs() override { return maintenant_.load(); }
    void sleepMs(int64_t ms) override;

private:
    std::atomic<int64_t> maintenant_{1000000};
};

// Installs a clock for a scope.
class HorlogeInstallee {
public:
    explicit HorlogeInstallee(Clock& horloge) { setClock(&horloge); }
    ~HorlogeInstallee() { setClock(nullptr); }
};

} // namespace zr8::test

#pragma once
// An acquisition object that wants its camera's RTSP stream, built in a program folder of its
// own, and one RTSP session of it run on a thread of its own (each thread keeps its own Digest
// texts) until the test has seen enough or a bounded time has passed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace zr8::test {

struct ModeleRtsp {
    int32_t famille = 0;
    int32_t typeMp4 = 0;
    int32_t typeMjpeg = 0;
    int32_t typeH264 = 0;
};

// Two free UDP ports P and P + 1 on this machine; P is returned.
uint16_t PortsRtpLibres();

class CameraRtsp {
public:
    // The camera at 127.0.0.1:port, user "admin", password "secret", channel 1; its local RTP
    // port (PortRtpBase + NumeroCamera) is a free one.
    CameraRtsp(const ModeleRtsp& modele, uint16_t port);

    TH_RecupVideo& objet() { return *objet_; }
    int32_t portRtp() const { return portRtp_; }
    // True when no file of the program folder (journal, traces) holds the password, the
    // credential text or its Base64.
    bool AucunSecretEcrit() const;
    // A failure escaped a session (the acquisition loop would have handled it).
    bool echecNonTraite() const { return echecNonTraite_; }

    // What ends a session from outside once `assez` holds: nobody wants the camera any more,
    // or the program stops.
    enum class Fin { CameraInutile, ArretProgramme };
    // Runs sessions on one new thread, one after the other, each until it ends by itself or,
    // checked every 10 ms of real time, `assez` holds or `delaiMs` has passed.
    void Sessions(int nombre, const std::function<bool(const TH_RecupVideo&)>& assez, Fin fin = Fin::CameraInutile,
                  int delaiMs = 20000);
    void Session(const std::function<bool(const TH_RecupVideo&)>& assez, Fin fin = Fin::CameraInutile,
                 int delaiMs = 20000)
    {
        Sessions(1, assez, fin, delaiMs);
    }

private:
    TempFolder dossier_;
    ScopedEnv racine_;
    std::unique_ptr<TH_RecupVideo> objet_;
    int32_t portRtp_ = 0;
    bool echecNonTraite_ = false;
};

// Waits for nothing: the session ends by itself.
inline bool JamaisAssez(const TH_RecupVideo&)
{
    return false;
}

// At least n pictures counted in the camera buffer.
std::function<bool(const TH_RecupVideo&)> AuMoinsImages(int n);

} // namespace zr8::test

/*
 * Builds an acquisition object against a local RTSP server and drives its sessions from a second
 * thread. Each session starts with the request flags raised and the picture count at zero.
 * Meanwhile the calling thread polls the caller's condition and a time limit, and ends the session
 * through the object's own flag or the program-wide stop flag. That last flag is shared state, so
 * it is cleared after the session thread is joined.
 */
#include "camera_rtsp.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/udp_socket.h"
#include "zozivezo/acquisition/parametres_acquisition.h"
#include "zozivezo/acquisition/rtsp/session_rtsp.h"
#include "libs/store/etat_programme.h"

namespace zr8::test {

namespace {

constexpr int NumeroCameraTest = 3;

void ouvreDemande(TH_RecupVideo& o)
{
    o.AcquisitionActive = 1;
    o.DemandeConnexion = 1;
}

} // namespace

// Lets the system pick P, then tries P + 1 while P is still held, and starts again with new
// sockets on a failure. Both sockets close on return, so the pair was free but is not reserved.
uint16_t PortsRtpLibres()
{
    for (;;) {
        UdpSocket rtp;
        UdpSocket rtcp;
        if (!rtp.open() || !rtp.bind("127.0.0.1", 0))
            continue;
        const uint16_t port = rtp.localPort();
        // 65535 is refused because P + 1 would wrap to 0, which asks bind for any free port.
        if (port < 65535 && rtcp.open() && rtcp.bind("127.0.0.1", uint16_t(port + 1)))
            return port;
    }
}

std::function<bool(const TH_RecupVideo&)> AuMoinsImages(int n)
{
    return [n](const TH_RecupVideo& o) { return o.NombreImages >= n; };
}

CameraRtsp::CameraRtsp(const ModeleRtsp& modele, uint16_t port) : racine_("ZR8_ROOT", dossier_.path().string())
{
    ParametresAcquisition r;
    r.LibelleCamera = "Camera RTSP";
    r.IndexModele = 999; // no model file: the test sets the model fields itself
    r.FamilleFlux = modele.famille;
    r.Canal = 1;
    r.AdresseCamera = "127.0.0.1";
    r.Utilisateur = "admin";
    r.MotDePasse = "secret";
    r.PortHttp = 80;
    r.PortRtsp = port;
    portRtp_ = PortsRtpLibres();
    // The local port is the base plus the camera number, so a free port of 40000 needs a base of
    // 39997.
    r.PortRtpBase = portRtp_ - NumeroCameraTest;
    r.ModeReglage = 1;
    objet_ = std::make_unique<TH_RecupVideo>(true, &r, NumeroCameraTest);
    objet_->TypeMp4 = modele.typeMp4;
    objet_->TypeMjpeg = modele.typeMjpeg;
    objet_->TypeH264 = modele.typeH264;
    objet_->AucuneImage = 0;
}

bool CameraRtsp::AucunSecretEcrit() const
{
    for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier_.path())) {
        if (!entree.is_regular_file())
            continue;
        const std::string contenu = readFile(entree.path());
        // The Base64 form needs its own search, since the plain password does not appear in it.
        for (const char* secret : {"secret", "admin:secret", "YWUkaM59x0YpbvG0"})
            if (contenu.find(secret) != std::string::npos)
                return false;
    }
    return true;
}

void CameraRtsp::Sessions(int nombre, const std::function<bool(const TH_RecupVideo&)>& assez, Fin fin, int delaiMs)
{
    TH_RecupVideo& o = *objet_;
    std::atomic<bool> finie{false};
    // A session is opened and its count reset under the same lock as the watcher's look, so the
    // count of one session never stops the next.
    std::mutex verrou;
    std::thread sessions([&] {
        for (int i = 0; i < nombre; ++i) {
            {
                std::lock_guard tenu(verrou);
                o.NombreImages = 0;
                ouvreDemande(o);
            }
            try {
                SessionRtsp(o, "admin:secret");
            } catch (const std::exception&) {
                // An exception leaving a thread's function would end the whole process, so it is
                // kept as a flag for the test to read.
                echecNonTraite_ = true;
            }
        }
        finie = true;
    });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    while (!finie) {
        {
            std::lock_guard tenu(verrou);
            // The limit covers the whole run, not each session: once it has passed, every look
            // stops the session then open.
            if (assez(o) || std::chrono::steady_clock::now() > limite) {
                if (fin == Fin::ArretProgramme)
                    Etat().FlagFinApplication = 1;
                else
                    o.AcquisitionActive = 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    sessions.join();
    Etat().FlagFinApplication = 0;
}

} // namespace zr8::test

#pragma once
// The fault state of an RTSP session. Each fault sets CodeDefaut and EnDefaut, is reported,
// closes the RTSP connection, empties the incoming buffer when its row says so, and waits.
#include <cstdint>
#include <functional>

class TH_RecupVideo;

constexpr int32_t DefautOuvertureRtsp = 16;   // opening the RTSP connection failed
constexpr int32_t DefautMiseEnPlaceRtsp = 17; // not streaming 5 s after the connection opened
constexpr int32_t DefautLectureReponse = 18;  // reading a reply failed
constexpr int32_t DefautSilenceFlux = 20;     // streaming, nothing read for more than 10 s
constexpr int32_t DefautLectureFlux = 21;     // reading the stream failed
constexpr int32_t DefautSilence = 22;         // nothing waiting for more than 10 s
constexpr int32_t DefautSocketUdp = 119;      // the UDP socket could not be created
constexpr int32_t DefautPortUdp = 120;        // the UDP socket could not be bound

// Silence that ends a session, in seconds (more than this).
constexpr int32_t SilenceMaxRtspS = 10;

// Records the fault, reports it, calls `fermeConnexion`, empties TamponEntree under the camera
// lock for the codes that ask it, then waits the code's time (500 or 1,500 ms).
void DefautRtsp(TH_RecupVideo& objet, int32_t code, const std::function<void()>& fermeConnexion);

// Data came from the camera: HeureDerniereDonnee is now, and the fault is cleared unless no
// picture has been counted yet.
void DonneesRecues(TH_RecupVideo& objet);

// Empties TamponEntree under the camera lock.
void VideTamponEntree(TH_RecupVideo& objet);

#pragma once
// The fault state of an RTSP session. Each fault sets CodeDefaut and EnDefaut, is reported,
// closes the RTSP connection, empties the incoming buffer when its row says so, and waits.
#include <cstdint>
#include <functional>

#include "libs/camera/rtsp/defauts_rtsp.h"

class TH_RecupVideo;

// Records the fault, reports it, calls `fermeConnexion`, empties TamponEntree under the camera
// lock for the codes that ask it, then waits the code's time (500 or 1,500 ms).
void DefautRtsp(TH_RecupVideo& objet, int32_t code, const std::function<void()>& fermeConnexion);

// Data came from the camera: HeureDerniereDonnee is now, and the fault is cleared unless no
// picture has been counted yet.
void DonneesRecues(TH_RecupVideo& objet);

// Empties TamponEntree under the camera lock.
void VideTamponEntree(TH_RecupVideo& objet);

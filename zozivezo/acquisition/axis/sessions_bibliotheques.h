#pragma once
// The acquisition loop's clients that go through the camera libraries: the Axis-library MJPEG
// and H.264 sessions (a reader delivers the pictures while the connection call blocks), the
// CGI-library session, and the PTZ SDK log-in made before the RTSP session of a PTZ_DAHUA camera.
#include <cstdint>

#include "zozivezo/acquisition/aiguillage_clients.h"

class TH_RecupVideo;

constexpr int32_t DefautSessionAxis = 2;     // the Axis connection call returned non-zero or failed
constexpr int32_t DefautSlotCgi = 3;         // no free CGI slot
constexpr int32_t DefautConnexionCgi = 4;    // RAVIZO_Connect refused
constexpr int32_t DefautAppelCgi = 5;        // RAVIZO_Connect failed
constexpr int32_t DefautSilenceCgi = 6;      // nothing read for more than 10 s

SuiteBoucle SessionAxisMjpeg(TH_RecupVideo& objet, const CycleCamera& cycle);
SuiteBoucle SessionAxisH264(TH_RecupVideo& objet, const CycleCamera& cycle);
SuiteBoucle SessionCgi(TH_RecupVideo& objet, const CycleCamera& cycle);
void LoginDahua(TH_RecupVideo& objet);
// Whether the PTZ SDK has been initialised in this process (read under the data lock).
bool SdkDahuaInitialise();

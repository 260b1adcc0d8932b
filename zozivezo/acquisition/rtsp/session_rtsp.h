#pragma once
// One RTSP session of an acquisition object whose model names an RTSP kind, run by the RTSP
// client of the camera library with the object as its host.
#include <string>

class TH_RecupVideo;

// Runs one session and returns when it has ended: the connection is closed and any fault is
// recorded in the object. `identifiants` is the Basic credential text "user:password" of the
// loop's pass.
void SessionRtsp(TH_RecupVideo& objet, const std::string& identifiants);

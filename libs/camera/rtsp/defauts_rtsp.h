#pragma once
// The faults of an RTSP session, as the program records them (CodeDefaut).
#include <cstdint>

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

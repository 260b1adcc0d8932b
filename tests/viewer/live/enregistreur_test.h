#pragma once
// The recorder stand-in for the transport tests (tests/support/recorder/enregistreur_demo.h) and
// the panes given its demo cameras.
#include <cstdint>

#include "tests/support/recorder/enregistreur_demo.h"

namespace live_test {

using recorder_test::Enregistreur;
using recorder_test::RacineDemo;

// Panes 0..15 given CAM1..CAM16 of the demo root served at 127.0.0.1:port by the camera copy
// (pane 1 JPEG pictures, pane 2 MPEG-4, the others H.264), and made live.
void CopieCamerasDemo(uint16_t port);

} // namespace live_test

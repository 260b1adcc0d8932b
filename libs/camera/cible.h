#pragma once
// The target text of a connection call: "address" or "address:port".
#include <cstdint>
#include <string>
#include <string_view>

struct Cible {
    std::string adresse;
    uint16_t port = 0;
};

// The RTSP port of a target without one: 554, changed by tests and the camera probe.
void ChoisitPortRtspDefaut(uint16_t port);
uint16_t PortRtspDefaut();

// Splits the target; a missing or unreadable port gives `portDefaut`.
Cible LitCible(std::string_view texte, uint16_t portDefaut);

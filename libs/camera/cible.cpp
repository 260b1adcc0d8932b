/*
 * Splits a connection target at its last colon and holds the process-wide default RTSP port,
 * atomic so that threads can read and change it.
 */
#include "libs/camera/cible.h"

#include <atomic>

namespace {
std::atomic<uint16_t> portRtspDefaut{554};
}

void ChoisitPortRtspDefaut(uint16_t port)
{
    portRtspDefaut = port;
}

uint16_t PortRtspDefaut()
{
    return portRtspDefaut;
}

Cible LitCible(std::string_view texte, uint16_t portDefaut)
{
    Cible cible{std::string(texte), portDefaut};
    const std::size_t deuxPoints = texte.rfind(':');
    if (deuxPoints == std::string_view::npos)
        return cible;
    cible.adresse = std::string(texte.substr(0, deuxPoints));
    uint32_t port = 0;
    const std::string_view chiffres = texte.substr(deuxPoints + 1);
    for (char c : chiffres) {
        // Testing the bound at each digit prevents overflow; "70000" fails on its last digit and
        // keeps the default port.
        if (c < '0' || c > '9' || (port = port * 10 + uint32_t(c - '0')) > 65535)
            return cible;
    }
    if (port > 0)
        cible.port = static_cast<uint16_t>(port);
    return cible;
}

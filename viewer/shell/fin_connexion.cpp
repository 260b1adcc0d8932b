/*
 * Tells a server that the connection ends: connects, sends a fixed text, waits, then closes.
 * Failures are silent.
 */
#include "viewer/shell/fin_connexion.h"

#include <cstring>

#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "platform/tcp_io.h"

void EnvoieFinConnexion(const std::string& adresse, int32_t port, const DelaisFinConnexion& delais)
{
    // Checked before the cast, which would turn 65616 into port 80.
    if (port <= 0 || port > 65535)
        return;
    zr8::TcpClient socket;
    if (!socket.connect(adresse, static_cast<uint16_t>(port), delais.ConnexionMs))
        return;
    if (zr8::sendAll(socket, TexteFinConnexion, std::strlen(TexteFinConnexion), delais.ConnexionMs))
        zr8::clock().sleepMs(delais.AttenteMs);
    socket.close();
}

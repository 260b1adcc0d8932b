/*
 * Sends one notice over its own TCP connection, a keyword followed by the fixed-width event and
 * user fields, and returns 0 once it is sent or -1 at the first failure.
 */
#include "viewer/recordings/envoie_info.h"

#include "platform/tcp_io.h"
#include "viewer/recordings/genres_transfert.h"

int EnvoieInfo(const std::string& adresse, int32_t port, const std::string& utilisateur, const std::string& evenement,
               const ReglagesInfo& r)
{
    if (port <= 0 || port > 65535)
        return -1;
    // Local to the call, so it outlives the final wait.
    zr8::TcpClient socket;
    if (!socket.connect(adresse, uint16_t(port), r.delaiFluxMs))
        return -1;
    const std::string notice =
        std::string(MotInfoZr8) + ChampRequete(evenement, LargeurChampInfo) + ChampRequete(utilisateur, LargeurChampInfo);
    if (!zr8::sendAll(socket, notice.data(), notice.size(), r.delaiFluxMs))
        return -1;
    (r.horloge ? *r.horloge : zr8::clock()).sleepMs(r.attenteMs);
    return 0;
}

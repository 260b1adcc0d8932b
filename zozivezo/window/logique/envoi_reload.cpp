/*
 * Sends the reload datagram and journals the attempt before the send and the outcome after it.
 */
#include "zozivezo/window/logique/envoi_reload.h"

#include <cstdio>

#include "platform/udp_socket.h"
#include "libs/store/journal_programme.h"

namespace {

std::string ligneEnvoiReload(const char* format, const std::string& adresse, int32_t port)
{
    char texte[200];
    std::snprintf(texte, sizeof texte, format, adresse.c_str(), port, TexteReload);
    return texte;
}

} // namespace

bool EnvoieReload(const std::string& adresseServeur, int32_t port)
{
    zr8::UdpSocket socket;
    // The port is tested first, so a bad one opens no socket and the cast to 16 bits below cannot
    // cut it: 65536 fails here instead of becoming 0.
    bool envoye = port >= 1 && port <= 65535 && socket.open();
    if (envoye) {
        EcritJournal(ligneEnvoiReload("ip %.40s, port %d, msg %s", adresseServeur, port));
        envoye = socket.sendTo("127.0.0.1", uint16_t(port), TexteReload, sizeof TexteReload - 1);
    }
    socket.close();
    EcritJournal(envoye ? std::string("Reload: OK") : ligneEnvoiReload("ECHEC ip %.40s, port %d, msg %s", adresseServeur, port));
    return envoye;
}

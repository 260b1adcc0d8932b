/*
 * Sends the fixed closing notice to a recorder, reporting no outcome to the caller.
 */
#include "viewer/base/fin_connexion.h"

#include "platform/tcp_io.h"

void EnvoieFinConnexion(const std::string& adresse, int32_t port, const DelaisFinConnexion& delais)
{
    zr8::sendNotice(adresse, port, TexteFinConnexion, delais.ConnexionMs, delais.AttenteMs, zr8::clock());
}

#pragma once
// A GET of our connection layer: Basic credentials first, a second connection with Digest when
// the peer answers 401 with a Digest challenge. The connection stays open for the body.
#include <cstdint>
#include <string>

#include "libs/camera/authentification.h"
#include "platform/tcp_client.h"

struct ReponseHttpClient {
    int statut = 0;          // 0: no reply (refused, time-out, closed)
    std::string entete;      // up to and with the blank line
    std::string debutCorps;  // body bytes read together with the header
};

ReponseHttpClient GetHttp(zr8::TcpClient& socket, const std::string& adresse, uint16_t port,
                          const std::string& chemin, Authentification& auth, int64_t delaiMs);

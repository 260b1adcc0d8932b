/*
 * Resolves a host name to the dotted text of its first IPv4 address through getaddrinfo. An atomic
 * flag records that the start was done, and a resolution sets it first when it is still clear.
 */
#include "libs/store/reseau.h"

#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netdb.h>
#include <sys/socket.h>

namespace {
std::atomic<uint8_t> winsockPret{0};
}

bool WinsockPret() { return winsockPret.load() != 0; }

int32_t InitialiseWinsock()
{
    winsockPret.store(1);
    return 2;
}

bool ResoudNomHote(const std::string& nomHote, std::string& adresse)
{
    adresse.clear();
    if (!WinsockPret())
        InitialiseWinsock();
    addrinfo indices {};
    indices.ai_family = AF_INET;
    indices.ai_socktype = SOCK_STREAM;
    addrinfo* reponse = nullptr;
    if (nomHote.empty() || getaddrinfo(nomHote.c_str(), nullptr, &indices, &reponse) != 0 || !reponse)
        return false;
    const auto* ip = reinterpret_cast<const sockaddr_in*>(reponse->ai_addr);
    // The address is in network order, so its bytes in memory are already in reading order: C0 A8
    // 01 14 gives 192.168.1.20.
    const auto* o = reinterpret_cast<const unsigned char*>(&ip->sin_addr.s_addr);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%d.%d.%d.%d", o[0], o[1], o[2], o[3]);
    freeaddrinfo(reponse);
    adresse = texte;
    return true;
}

#pragma once
// The stand-in's listening sockets: TCP on an IPv4 address and port (0: any free port).
#include <cstdint>
#include <string>

// A listening socket with the given backlog, and the port it is bound to; -1 and a reason in
// `erreur` when the address is not IPv4 or the port cannot be listened on.
int EcouteTcp(const std::string& adresse, int32_t port, int file, uint16_t& portLie, std::string& erreur);

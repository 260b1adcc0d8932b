#pragma once
// Host-name resolution of the settings program.
#include <cstdint>
#include <string>

// Starts the socket layer (nothing to start here); sets WinsockPret and returns 2, the major version.
int32_t InitialiseWinsock();
// The first IPv4 address of the name in dotted form; false (and an empty text) when unresolved.
bool ResoudNomHote(const std::string& nomHote, std::string& adresse);
bool WinsockPret();

#pragma once
// The reload datagram: the 6 bytes "Reload" (no terminator) over UDP to 127.0.0.1 at the
// recorder's configuration port, which tells the recorder service (or, on a client PC, the
// viewer) to reload the parameter files. The journal names the recorder's configured address.
#include <cstdint>
#include <string>

inline constexpr char TexteReload[] = "Reload";

// Journal "ip %s, port %d, msg %s" then "Reload: OK"; on any failure (no socket, a port outside
// 1..65535, a refused send) "ECHEC ip %s, port %d, msg %s" instead. True when sent.
bool EnvoieReload(const std::string& adresseServeur, int32_t port);

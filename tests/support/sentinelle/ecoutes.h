#pragma once
// The sentinel's sockets: UDP and TCP on 127.0.0.1 at each watched port. Whatever arrives is
// written down with its sender.
#include <poll.h>
#include <string>
#include <vector>

#include "support/sentinelle/ports_surveilles.h"

namespace zr8::test {

// The end of an arrival's line when its sender's socket was already closed.
inline constexpr const char* ExpediteurParti = " (sender gone)";

class Ecoutes {
public:
    explicit Ecoutes(const std::vector<PortSurveille>& ports);
    ~Ecoutes();
    Ecoutes(const Ecoutes&) = delete;
    Ecoutes& operator=(const Ecoutes&) = delete;

    // "UDP 8000 (reload ...): address in use" for each socket that could not be opened.
    const std::vector<std::string>& Manquantes() const { return manquantes_; }
    std::size_t NbOuvertes() const { return sockets_.size(); }
    // Waits up to `attenteMs` for arrivals and writes one line for each into `arrivees`.
    void Attend(int attenteMs, std::vector<std::string>& arrivees);

private:
    struct Socket {
        int fd;
        bool udp;
        const PortSurveille* port;
    };
    void ouvre(const PortSurveille& port, bool udp);
    std::string lit(const Socket& s);

    std::vector<PortSurveille> ports_;
    std::vector<Socket> sockets_;
    std::vector<pollfd> attentes_;
    std::vector<std::string> manquantes_;
};

} // namespace zr8::test

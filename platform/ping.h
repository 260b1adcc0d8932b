#pragma once
// ICMP echo ("ping") to an IPv4 address: 56 data bytes, TTL 64. An ICMP datagram socket is
// used where the system allows it to this user (net.ipv4.ping_group_range), else a raw ICMP
// socket (root); when the system refuses both to this account no ping can be sent here, which
// differs from a request that found no route to the address: that one simply gets no answer.
#include <cstdint>
#include <functional>
#include <string>

namespace zr8 {

struct ResultatPing {
    bool Repondu = false; // an echo reply came from the address within the time-out
    std::string Erreur;   // why no echo request went out; empty when one was sent
    bool Refuse = false;  // the system refuses ICMP sockets to this account: no ping can be sent here
};

class Pingeur {
public:
    virtual ~Pingeur() = default;
    // One echo request to a dotted IPv4 address, waiting at most delaiMs for its reply.
    virtual ResultatPing Ping(const std::string& adresse, int delaiMs) = 0;
};

// The system's ICMP echo.
class PingeurIcmp final : public Pingeur {
public:
    // Opens an IPv4 ICMP socket of the type (SOCK_DGRAM, SOCK_RAW): the descriptor, or -1 with
    // errno set, as socket(2).
    using OuvreSocket = std::function<int(int type)>;

    PingeurIcmp();
    // With the sockets opened by `ouvre` (tests play a system that refuses them).
    explicit PingeurIcmp(OuvreSocket ouvre);
    ResultatPing Ping(const std::string& adresse, int delaiMs) override;

private:
    OuvreSocket ouvre_;
};

// The ping of code that does not receive one: the system's ICMP echo unless replaced.
Pingeur& pingeur();
// Replaces the process ping (nullptr restores the system's). For tests.
void setPingeur(Pingeur* remplacant);

} // namespace zr8

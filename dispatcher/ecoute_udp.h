#pragma once
// The dispatcher's UDP listener: one socket on 0.0.0.0 and the dispatcher port, open to the
// network, read without waiting from the poll loop.
#include <cstdint>
#include <string>

#include "platform/udp_socket.h"

inline constexpr std::size_t TailleMaxDatagramme = 5000;
inline constexpr std::size_t TailleMinDatagramme = 4;

class EcouteUdp {
public:
    // Listens on the port (1 to 65535) with a receive buffer as large as the system allows an
    // ordinary user, so that a burst is kept while a handler waits. False: no listener.
    bool Ouvre(int32_t port);
    bool Ouverte() const { return socket_.valid(); }
    int Descripteur() const { return socket_.handle(); }
    uint16_t Port() const { return socket_.localPort(); }

    enum class Lecture { Vide, Rejete, Recu };
    // Takes the next pending datagram. Recu: 4 to 5,000 bytes in `recu` with the sender's
    // dotted address; Rejete: a shorter or longer datagram (detected whole; its first bytes in
    // `recu`), or a failed read, dropped; Vide: nothing pending.
    Lecture LitDatagramme(std::string& recu, std::string& expediteur);
    // The length of the datagram last dropped for its length; 0 when the last read failed.
    std::size_t TailleRejetee() const { return tailleRejetee_; }

private:
    zr8::UdpSocket socket_;
    char tampon_[TailleMaxDatagramme];
    std::size_t tailleRejetee_ = 0;
};

// net.core.rmem_max, the largest receive buffer an ordinary user may ask for; 0 when unknown.
int TailleMaxTamponReception();

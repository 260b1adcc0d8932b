#pragma once
// A small TCP server on 127.0.0.1 that plays a camera: it accepts one connection at a time,
// reads the request head (up to the empty line), records it and lets the test's handler answer.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zr8::test {

class ServeurTcp {
public:
    // The handler answers one connection (fd) given its request head; the connection is closed
    // when it returns. After maxConnexions connections (0: no limit) the server stops listening
    // before it answers the last one, so later connections are refused.
    using Reponse = std::function<void(ServeurTcp& serveur, int fd, const std::string& requete)>;
    explicit ServeurTcp(Reponse reponse, int maxConnexions = 0);
    ~ServeurTcp();
    ServeurTcp(const ServeurTcp&) = delete;
    ServeurTcp& operator=(const ServeurTcp&) = delete;

    uint16_t port() const { return port_; }
    std::vector<std::string> requetes() const;
    int connexions() const;

    // For handlers: writes all the bytes; waits until the peer closes or the server stops.
    static void ecrit(int fd, const std::string& octets);
    void attendFermeture(int fd) const;

private:
    void tourne();

    Reponse reponse_;
    int maxConnexions_;
    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    mutable std::mutex verrou_;
    std::vector<std::string> requetes_;
    std::thread fil_;
};

} // namespace zr8::test

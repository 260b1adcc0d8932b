#pragma once
// A recorder played by the test on a loopback address: stream requests ("XNC;", "YNC;", "SON;") keep
// their connection, on which the test writes what it wants; every other connection is a command,
// read to its end in the order the connections came.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace live_test {

class ServeurFluxScripte {
public:
    explicit ServeurFluxScripte(const std::string& adresse = "127.0.0.1");
    ~ServeurFluxScripte();
    ServeurFluxScripte(const ServeurFluxScripte&) = delete;
    ServeurFluxScripte& operator=(const ServeurFluxScripte&) = delete;

    uint16_t port() const { return port_; }
    // The stream requests received, one per stream connection, in order.
    std::vector<std::string> requetes() const;
    std::size_t nombreFlux() const { return requetes().size(); }
    // The command texts received, in the order their connections came.
    std::vector<std::string> commandes() const;
    // Queues bytes for the newest stream connection; written by the server's writer, which waits
    // while the client does not read.
    void envoie(const std::string& octets);
    // True when the client has closed stream connection `n`.
    bool fluxFerme(std::size_t n) const;
    // Ends the newest stream connection from the recorder's side.
    void coupe();
    // Stops listening: new connections are refused, those open go on.
    void refuseConnexions();

private:
    void accepte();
    void ecrit();
    void sert(int fd);

    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false}, refuse_{false};
    mutable std::mutex verrou_;
    std::condition_variable signal_;
    std::vector<int> flux_;
    std::vector<std::string> requetes_, commandes_;
    std::deque<std::pair<int, std::string>> aEcrire_;
    std::thread accepteur_, ecrivain_;
};

} // namespace live_test

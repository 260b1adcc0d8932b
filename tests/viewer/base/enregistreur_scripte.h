#pragma once
// A recorder service on 127.0.0.1 that answers one-shot requests with scripted chunks: it
// accepts connections one after the other, reads the request (a given number of bytes: requests
// have no terminator), writes each chunk in its own write a moment apart, then closes or holds
// the connection until the client closes it.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zr8::test {

struct ScriptEnregistreur {
    std::size_t longueurRequete = 0;
    std::vector<std::string> morceaux;
    bool garde = false; // after the chunks: hold the connection until the client closes it
};

class EnregistreurScripte {
public:
    explicit EnregistreurScripte(ScriptEnregistreur script);
    ~EnregistreurScripte();
    EnregistreurScripte(const EnregistreurScripte&) = delete;
    EnregistreurScripte& operator=(const EnregistreurScripte&) = delete;

    uint16_t port() const { return port_; }
    std::vector<std::string> requetes() const;

private:
    void sert(int client);

    ScriptEnregistreur script_;
    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    mutable std::mutex verrou_;
    std::vector<std::string> requetes_;
    std::thread fil_;
};

} // namespace zr8::test

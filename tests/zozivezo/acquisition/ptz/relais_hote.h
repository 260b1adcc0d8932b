#pragma once
// A relay on a loopback port in front of a local HTTP server. It adds the "Host" line that an
// HTTP/1.1 server requires to a request head that lacks it (the camera requests have none) and
// keeps what the server answered on each connection.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zr8::test {

class RelaisHote {
public:
    explicit RelaisHote(uint16_t cible);
    ~RelaisHote();
    RelaisHote(const RelaisHote&) = delete;
    RelaisHote& operator=(const RelaisHote&) = delete;

    uint16_t Port() const { return port_; }
    // Waits at most 10 s until n connections have had the head of their reply.
    bool AttendReponses(std::size_t n);
    // What the server sent on each connection, in the order of the connections.
    std::vector<std::string> Reponses();

private:
    void accepte();
    void relaie(int client, std::size_t index);
    void ajoute(std::size_t index, const char* octets, long n);

    uint16_t cible_;
    uint16_t port_ = 0;
    int ecoute_ = -1;
    std::atomic<bool> fin_{false};
    std::thread accueil_;
    std::mutex verrou_;
    std::condition_variable signal_;
    std::vector<std::string> reponses_;
    std::vector<std::thread> connexions_;
};

} // namespace zr8::test

#pragma once
// A scripted motion-vector peer on the loopback address: it accepts connections one at a time,
// reads each request up to a short pause and answers with the next scripted reply, written
// in the given pieces; a reply with no piece is silence. A piece AttendRequete holds the pieces
// after it back until the client sends again (a slow program whose reply ends late); what it
// sends then is the request the next reply answers; so is a request the client sent just before
// closing (the close frame). Everything received is kept.
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PairScripte {
public:
    PairScripte();
    ~PairScripte();

    uint16_t port() const { return port_; }
    static constexpr const char* AttendRequete = "<attend la requete suivante>";
    void ajouteReponse(std::vector<std::string> morceaux);
    // Bytes received over every connection, and how many connections were accepted.
    std::string recu();
    int connexions() const { return connexions_; }

private:
    void sert();
    bool litRequete(int fd, std::string& requete);

    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> fin_{false};
    std::atomic<int> connexions_{0};
    std::mutex mutex_;
    std::deque<std::vector<std::string>> reponses_;
    std::string recu_;
    std::thread thread_;
};

// 257 TAB-ended numbers: the global value, then cells whose values are base + 1 ... base + 256.
std::string ReponseNumerotee(int base);

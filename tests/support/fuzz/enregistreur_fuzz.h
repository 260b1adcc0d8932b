#pragma once
// A recorder on 127.0.0.1 for the fuzz targets that read its replies over real TCP: each
// connection answers its client's requests, one read each, with the replies given before it
// opened, cut into writes of `morceau` bytes; when the replies run out it closes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/fuzz/fuzz_commun.h"

namespace zr8::fuzz {

class EnregistreurFuzz {
public:
    EnregistreurFuzz()
    {
        ecoute_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        Verifie(ecoute_ >= 0 && ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                ::listen(ecoute_, 8) == 0 && ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n) == 0);
        port_ = ntohs(a.sin_port);
        std::thread([this] { sert(); }).detach(); // lives as long as the fuzzing process
    }
    uint16_t Port() const { return port_; }

    // The replies of the next connection.
    void Repond(std::vector<std::string> reponses, std::size_t morceau)
    {
        std::lock_guard<std::mutex> g(verrou_);
        reponses_ = std::move(reponses);
        morceau_ = std::max<std::size_t>(1, morceau);
    }

private:
    void sert()
    {
        for (;;) {
            const int client = ::accept(ecoute_, nullptr, nullptr);
            if (client < 0)
                continue;
            std::vector<std::string> reponses;
            std::size_t morceau;
            {
                std::lock_guard<std::mutex> g(verrou_);
                reponses = reponses_;
                morceau = morceau_;
            }
            for (const std::string& reponse : reponses)
                if (!attendRequete(client) || !envoie(client, reponse, morceau))
                    break;
            ::close(client);
        }
    }
    static bool attendRequete(int client)
    {
        pollfd p{client, POLLIN, 0};
        char tampon[4096];
        return ::poll(&p, 1, 2000) == 1 && ::recv(client, tampon, sizeof tampon, 0) > 0;
    }
    static bool envoie(int client, const std::string& reponse, std::size_t morceau)
    {
        for (std::size_t i = 0; i < reponse.size(); i += morceau) {
            const std::size_t n = std::min(morceau, reponse.size() - i);
            if (::send(client, reponse.data() + i, n, MSG_NOSIGNAL) != ssize_t(n))
                return false;
        }
        return true;
    }

    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::mutex verrou_;
    std::vector<std::string> reponses_;
    std::size_t morceau_ = 1;
};

} // namespace zr8::fuzz

/*
 * Plays a scripted TCP server on the loopback interface for client tests. One thread accepts a
 * connection, reads a request, then sends the next queued reply piece by piece, until the client
 * closes or the object is destroyed. Connections are served one at a time and share one reply
 * queue. The mutex guards that queue and the record of received bytes, which the test's thread
 * also uses.
 */
#include "pair_scripte.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

PairScripte::PairScripte()
{
    ecoute_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0, so the system picks a free one, which getsockname reads back.
    bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(ecoute_, 4);
    socklen_t l = sizeof a;
    getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &l);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { sert(); });
}

PairScripte::~PairScripte()
{
    // The thread wakes from poll within 20 or 30 ms and sees the flag. The listening socket is
    // closed only after the join, since the thread still uses it.
    fin_ = true;
    thread_.join();
    close(ecoute_);
}

void PairScripte::ajouteReponse(std::vector<std::string> morceaux)
{
    std::lock_guard<std::mutex> l(mutex_);
    reponses_.push_back(std::move(morceaux));
}

std::string PairScripte::recu()
{
    std::lock_guard<std::mutex> l(mutex_);
    return recu_;
}

bool PairScripte::litRequete(int fd, std::string& requete)
{
    requete.clear();
    while (!fin_) {
        pollfd p{fd, POLLIN, 0};
        // A request has no parsed end: 30 ms of silence after its last bytes closes it, so a
        // longer pause splits it in two.
        const int pret = poll(&p, 1, requete.empty() ? 20 : 30);
        if (pret == 0) {
            if (!requete.empty())
                return true;
            continue;
        }
        char bloc[65536];
        const ssize_t n = recv(fd, bloc, sizeof bloc, 0);
        if (n <= 0)
            return !requete.empty(); // a request the client sent just before closing still counts
        requete.append(bloc, std::size_t(n));
        std::lock_guard<std::mutex> l(mutex_);
        recu_.append(bloc, std::size_t(n));
    }
    return false;
}

void PairScripte::sert()
{
    while (!fin_) {
        pollfd p{ecoute_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0)
            continue;
        const int fd = accept(ecoute_, nullptr, nullptr);
        ++connexions_;
        std::string requete;
        bool dejaLue = false; // a request came while a reply waited for it
        // A request already read during a reply is answered next without reading again.
        while (dejaLue || litRequete(fd, requete)) {
            dejaLue = false;
            std::vector<std::string> morceaux;
            {
                std::lock_guard<std::mutex> l(mutex_);
                if (!reponses_.empty()) {
                    morceaux = reponses_.front();
                    reponses_.pop_front();
                }
            }
            for (const std::string& m : morceaux) {
                if (m == AttendRequete) {
                    dejaLue = litRequete(fd, requete);
                    if (!dejaLue)
                        break;
                    continue;
                }
                send(fd, m.data(), m.size(), MSG_NOSIGNAL);
                // The pause helps the client receive the pieces in separate reads.
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
            }
        }
        close(fd);
    }
}

std::string ReponseNumerotee(int base)
{
    // Gives 257 numbers, each followed by a tab: base 1000 runs from 1000 to 1256.
    std::string t = std::to_string(base) + '\t';
    for (int i = 1; i <= 256; ++i)
        t += std::to_string(base + i) + '\t';
    return t;
}

/*
 * Accepts loopback connections on a thread of its own and gives each one a slot in the recorded
 * replies and a thread that copies bytes between the client and a fresh connection to the target
 * port. Client bytes are held back until the blank line that ends the request head, then go on
 * with a Host line added if needed. The mutex guards the recorded replies, and each addition wakes
 * whoever waits for them. Shutdown has a fixed order: the accepting thread ends first, so the list
 * of connection threads no longer grows while it is joined.
 */
#include "relais_hote.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace zr8::test {

namespace {

sockaddr_in Boucle(uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    return a;
}

bool EcritTout(int fd, const std::string& octets)
{
    // One send may take only part of the bytes, so the loop resumes at the count already sent.
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would kill
    // the test process.
    std::size_t fait = 0;
    while (fait < octets.size()) {
        const long n = ::send(fd, octets.data() + fait, octets.size() - fait, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        fait += std::size_t(n);
    }
    return true;
}

// The request head with a Host line after its first line when it has none.
std::string AvecHote(const std::string& tete, uint16_t port)
{
    // For "GET /a HTTP/1.0" the line end is at 15, so the first 17 characters, CRLF included, stay
    // in front of the new line.
    const std::size_t finLigne = tete.find("\r\n");
    if (finLigne == std::string::npos || tete.find("\r\nHost:") != std::string::npos)
        return tete;
    return tete.substr(0, finLigne + 2) + "Host: 127.0.0.1:" + std::to_string(port) + "\r\n" +
           tete.substr(finLigne + 2);
}

} // namespace

RelaisHote::RelaisHote(uint16_t cible) : cible_(cible)
{
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = Boucle(0);
    socklen_t taille = sizeof a;
    ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(ecoute_, 8);
    ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &taille);
    // Port 0 let the system choose; the real port is read back before the thread starts.
    port_ = ntohs(a.sin_port);
    accueil_ = std::thread([this] { accepte(); });
}

RelaisHote::~RelaisHote()
{
    fin_ = true;
    ::shutdown(ecoute_, SHUT_RDWR);
    accueil_.join();
    ::close(ecoute_);
    for (std::thread& t : connexions_)
        t.join();
}

void RelaisHote::accepte()
{
    while (!fin_) {
        const int client = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        // Growing the vector can move its strings while another connection appends, hence the lock
        // and an index instead of a reference.
        std::lock_guard<std::mutex> v(verrou_);
        reponses_.emplace_back();
        connexions_.emplace_back([this, client, index = reponses_.size() - 1] { relaie(client, index); });
    }
}

// Copies both ways until either side ends or the relay stops; the request head goes on once
// it is whole, with its Host line.
void RelaisHote::relaie(int client, std::size_t index)
{
    const int serveur = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in a = Boucle(cible_);
    bool ouvert = ::connect(serveur, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    std::string tete;
    bool teteEnvoyee = false;
    char tampon[4096];
    while (ouvert && !fin_) {
        pollfd fds[2] = {{client, POLLIN, 0}, {serveur, POLLIN, 0}};
        // The 100 ms limit lets an idle connection notice fin_.
        if (::poll(fds, 2, 100) <= 0)
            continue;
        if (fds[0].revents) {
            const long n = ::recv(client, tampon, sizeof tampon, 0);
            ouvert = n > 0;
            if (ouvert && teteEnvoyee)
                ouvert = EcritTout(serveur, std::string(tampon, std::size_t(n)));
            else if (ouvert) {
                tete.append(tampon, std::size_t(n));
                // Searching all the bytes gathered so far finds a blank line split between two
                // reads.
                if (tete.find("\r\n\r\n") != std::string::npos) {
                    teteEnvoyee = true;
                    ouvert = EcritTout(serveur, AvecHote(tete, cible_));
                }
            }
        }
        if (ouvert && fds[1].revents) {
            const long n = ::recv(serveur, tampon, sizeof tampon, 0);
            ouvert = n > 0 && EcritTout(client, std::string(tampon, std::size_t(n)));
            if (n > 0)
                ajoute(index, tampon, n);
        }
    }
    ::close(serveur);
    ::close(client);
}

void RelaisHote::ajoute(std::size_t index, const char* octets, long n)
{
    std::lock_guard<std::mutex> v(verrou_);
    reponses_[index].append(octets, std::size_t(n));
    signal_.notify_all();
}

bool RelaisHote::AttendReponses(std::size_t n)
{
    std::unique_lock<std::mutex> v(verrou_);
    return signal_.wait_for(v, std::chrono::seconds(10), [&] {
        std::size_t entetes = 0;
        for (const std::string& r : reponses_)
            entetes += r.find("\r\n\r\n") != std::string::npos;
        return entetes >= n;
    });
}

std::vector<std::string> RelaisHote::Reponses()
{
    std::lock_guard<std::mutex> v(verrou_);
    return reponses_;
}

} // namespace zr8::test

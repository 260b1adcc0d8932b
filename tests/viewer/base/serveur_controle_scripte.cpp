/*
 * Plays scripted replies to clients on the loopback interface from one background thread. That
 * thread accepts and serves clients in turn, so the position in the script needs no lock, while
 * the request list and the release flag are shared with the test thread under one mutex. Sockets
 * are polled in short waits so that the stop flag is seen soon, which lets the destructor join the
 * thread.
 */
#include "serveur_controle_scripte.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "boucle_acceptation.h"
#include "support/loopback_port.h"

namespace zr8::test {

namespace {

bool lisible(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

} // namespace

ServeurControleScripte::ServeurControleScripte(std::vector<ReponseScriptee> script, std::function<void()> apres)
    : script_(std::move(script)), apres_(std::move(apres))
{
    ecoute_ = listenLoopback(&port_);
    fil_ = std::thread([this] { AccepteEnBoucle(ecoute_, arret_, [this](int client) { sert(client); }); });
}

ServeurControleScripte::~ServeurControleScripte()
{
    arret_ = true;
    libere_.notify_all();
    // Joined before the listening socket is closed, because the accept loop still uses it.
    fil_.join();
    ::close(ecoute_);
}

std::vector<std::string> ServeurControleScripte::requetes() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return requetes_;
}

void ServeurControleScripte::Libere()
{
    std::lock_guard<std::mutex> garde(verrou_);
    // Never reset: one release also lets every later held reply go.
    libre_ = true;
    libere_.notify_all();
}

bool ServeurControleScripte::attendLiberation()
{
    std::unique_lock<std::mutex> garde(verrou_);
    libere_.wait(garde, [this] { return libre_ || arret_.load(); });
    return !arret_.load();
}

void ServeurControleScripte::sert(int client)
{
    char tampon[4096];
    while (!arret_.load()) {
        if (!lisible(client, 20))
            continue;
        const ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
        if (n <= 0)
            return;
        {
            std::lock_guard<std::mutex> garde(verrou_);
            requetes_.emplace_back(tampon, std::size_t(n));
        }
        if (suivante_ >= script_.size())
            continue;
        const ReponseScriptee& reponse = script_[suivante_++];
        // The request is already recorded here, so a test can see it while its reply is held.
        if (reponse.retenue && !attendLiberation())
            return;
        for (std::size_t i = 0; i < reponse.morceaux.size(); ++i) {
            // The pause makes it likely that the client reads the chunks separately.
            if (i > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::string& m = reponse.morceaux[i];
            if (::send(client, m.data(), m.size(), MSG_NOSIGNAL) != ssize_t(m.size()))
                return;
        }
        ++envoyees_;
        if (apres_)
            apres_();
    }
}

} // namespace zr8::test

/*
 * Runs a single-threaded TCP server that answers plate requests until told to stop.
 * ServeMoteurPlaques accepts a connection and hands it to Serveur::sers, which gathers bytes, cuts
 * them into frames and passes each to traite; reponseA builds the answer and repond sends it in
 * the way the chosen mode asks. A Suite value travels back up the same path and decides whether to
 * read on, drop the connection or end the engine. Both waiting loops also watch the signal
 * descriptor, so a stop signal is noticed while idle or between requests.
 */
#include "services/plates/moteur.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/fichier_octets.h"
#include "services/plates/plaque_jpeg.h"

namespace {

// Longest frame: "#", a 20-digit token, "#", 100 request bytes, "#".
constexpr std::size_t LongueurTrameMax = 123;
constexpr auto PauseEntreMorceaux = std::chrono::milliseconds(200);
constexpr const char* Charabia = "REPONSE INCOMPRISE";

// Owns a descriptor and closes it at the end of its scope; a negative value owns nothing. It
// cannot be copied, since two owners would close the same number twice.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

enum class Suite { Continue, Ferme, Fin };

int ecoute(uint16_t port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Lets the engine listen again at once after a restart, while old connections still linger in
    // TIME_WAIT.
    const int oui = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(port);
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(fd, 4) != 0) {
        std::fprintf(stderr, "ZEL_Plaques: cannot listen on 127.0.0.1:%u: %s\n", port, std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

int signauxDeFin()
{
    // The signals must be blocked, or their default action would end the process before the
    // descriptor could report them.
    sigset_t signaux;
    sigemptyset(&signaux);
    sigaddset(&signaux, SIGTERM);
    sigaddset(&signaux, SIGINT);
    ::sigprocmask(SIG_BLOCK, &signaux, nullptr);
    return ::signalfd(-1, &signaux, SFD_CLOEXEC);
}

bool envoie(int connexion, std::string_view octets)
{
    while (!octets.empty()) {
        // send may take just part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns a
        // vanished peer into a false return instead of a SIGPIPE.
        const ssize_t n = ::send(connexion, octets.data(), octets.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        octets.remove_prefix(size_t(n));
    }
    return true;
}

std::string reponseA(const std::string& requete, const std::optional<std::string>& imposee)
{
    if (requete != "tmp")
        return ReponsePlaque(std::nullopt);
    const auto image = zr8::readFileBytes("tmp.jpg");
    return ReponsePlaque(image ? PlaqueJpeg(*image, imposee) : std::nullopt);
}

class Serveur {
public:
    Serveur(const OptionsMoteur& options, int signaux) : options_(options), signaux_(signaux) {}

    // Serves one connection until it closes or the engine must end.
    Suite sers(int connexion)
    {
        // Kept across reads, because TCP may split a frame or join several: the inner loop takes
        // out each complete frame and leaves the start of the next one here.
        std::string recu;
        char tampon[256];
        while (true) {
            pollfd attente[2] = {{connexion, POLLIN, 0}, {signaux_, POLLIN, 0}};
            if (::poll(attente, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return Suite::Fin;
            }
            if (attente[1].revents)
                return Suite::Fin;
            const ssize_t n = ::recv(connexion, tampon, sizeof tampon, 0);
            if (n <= 0)
                return Suite::Ferme;
            recu.append(tampon, size_t(n));
            for (std::size_t l; (l = LongueurTramePlaque(recu)) != 0;) {
                const Suite suite = traite(connexion, recu.substr(0, l));
                if (suite != Suite::Continue)
                    return suite;
                recu.erase(0, l);
            }
            // What remains holds no complete frame, and past 123 bytes it can no longer become one
            // of legal length.
            if (recu.size() > LongueurTrameMax)
                return Suite::Ferme;
        }
    }

private:
    Suite traite(int connexion, const std::string& trame)
    {
        const auto requete = DecodeTramePlaque(trame, int64_t(std::time(nullptr)), options_.Cle);
        if (!requete)
            return Suite::Ferme;
        if (*requete == "FIN_ZR8")
            return Suite::Fin;
        return repond(connexion, reponseA(*requete, options_.PlaqueImposee)) ? Suite::Continue : Suite::Ferme;
    }

    bool repond(int connexion, const std::string& reponse)
    {
        switch (options_.Mode) {
        case ModeReponse::Muet:
            return true;
        case ModeReponse::Ferme:
            return false;
        case ModeReponse::Charabia:
            return envoie(connexion, Charabia);
        case ModeReponse::EnDeux: {
            // "#0##" goes as "#0" and "##"; with an odd size the second piece is the longer. The
            // pause makes it likely that the client reads them separately.
            const std::size_t moitie = reponse.size() / 2;
            if (!envoie(connexion, std::string_view(reponse).substr(0, moitie)))
                return false;
            std::this_thread::sleep_for(PauseEntreMorceaux);
            return envoie(connexion, std::string_view(reponse).substr(moitie));
        }
        case ModeReponse::Normal:
            break;
        }
        return envoie(connexion, reponse);
    }

    const OptionsMoteur& options_;
    const int signaux_;
};

} // namespace

int ServeMoteurPlaques(const OptionsMoteur& options)
{
    Fd signaux(signauxDeFin());
    Fd serveurFd(ecoute(options.Port));
    if (serveurFd.fd < 0)
        return 1;
    Serveur serveur(options, signaux.fd);
    while (true) {
        pollfd attente[2] = {{serveurFd.fd, POLLIN, 0}, {signaux.fd, POLLIN, 0}};
        // An interrupted wait has no events set and falls through to the next turn; another
        // failure ends the engine with 0.
        if (::poll(attente, 2, -1) < 0 && errno != EINTR)
            return 0;
        if (attente[1].revents)
            return 0;
        if (!(attente[0].revents & POLLIN))
            continue;
        Fd connexion(::accept4(serveurFd.fd, nullptr, nullptr, SOCK_CLOEXEC));
        if (connexion.fd >= 0 && serveur.sers(connexion.fd) == Suite::Fin)
            return 0;
    }
}

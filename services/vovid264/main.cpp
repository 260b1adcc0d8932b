// VOVID264 PORT: stand-in for the motion-vector program. Listens on 127.0.0.1:PORT, one
// connection at a time. A request is what arrives until a short pause (the client waits for
// each reply before sending the next unit): one H.264 access unit, decoded with the
// connection's own decoder; the reply is the picture's activity grid (grille_vecteurs.h),
// zeros when the unit yields no picture. "#####FIN#####" ends the connection.
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "platform/numbers.h"
#include "services/vovid264/decodeur_vecteurs.h"

namespace {

constexpr int PauseFinRequeteMs = 20;
// Bytes kept of one request; more is read and dropped (an access unit is far smaller).
constexpr std::size_t TailleMaxRequete = 8 * 1024 * 1024;
const std::string TrameFin = "#####FIN#####";

int ecoute(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int oui = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(port);
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || listen(fd, 1) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// The next request: bytes until a pause once something came. False when the peer closed.
bool litRequete(int fd, std::vector<uint8_t>& requete)
{
    requete.clear();
    uint8_t bloc[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int pret = poll(&p, 1, requete.empty() ? -1 : PauseFinRequeteMs);
        if (pret == 0)
            return true;
        if (pret < 0)
            return false;
        const ssize_t n = recv(fd, bloc, sizeof bloc, 0);
        if (n <= 0)
            return false;
        if (requete.size() + std::size_t(n) <= TailleMaxRequete)
            requete.insert(requete.end(), bloc, bloc + n);
    }
}

bool ecritTout(int fd, const std::string& texte)
{
    for (std::size_t fait = 0; fait < texte.size();) {
        const ssize_t n = send(fd, texte.data() + fait, texte.size() - fait, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        fait += std::size_t(n);
    }
    return true;
}

void sert(int fd)
{
    DecodeurVecteurs decodeur;
    std::vector<uint8_t> requete;
    while (litRequete(fd, requete)) {
        if (std::string(requete.begin(), requete.end()) == TrameFin)
            return;
        if (!ecritTout(fd, TexteReponse(decodeur.Analyse(requete))))
            return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int32_t port = argc > 1 ? zr8::atol32(argv[1]) : 0;
    if (port <= 0 || port > 65535) {
        std::fprintf(stderr, "VOVID264: usage: VOVID264 PORT\n");
        return 2;
    }
    av_log_set_level(AV_LOG_QUIET);
    const int serveur = ecoute(uint16_t(port));
    if (serveur < 0) {
        std::fprintf(stderr, "VOVID264: cannot listen on 127.0.0.1:%d: %s\n", port, std::strerror(errno));
        return 1;
    }
    for (;;) {
        const int client = accept4(serveur, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        sert(client);
        close(client);
    }
}

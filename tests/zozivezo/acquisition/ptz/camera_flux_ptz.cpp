/*
 * Plays an HTTP camera over plain loopback sockets. The accept thread gives each connection a
 * thread that reads the request headers, then streams, sends one picture or records the request
 * under verrou_. Waits for input are cut into slices of TrancheMs so that arret_ is noticed soon
 * and the destructor can join the threads.
 */
#include "camera_flux_ptz.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace zr8::test {

namespace {

constexpr int TrancheMs = 20;
const std::string Jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(300, 'j') + "\xFF\xD9";

bool pret(int fd, int attenteMs)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, attenteMs) > 0;
}

bool envoie(int fd, const std::string& octets)
{
    // MSG_NOSIGNAL turns a client's departure into a failed send; otherwise SIGPIPE would end the
    // test process. A partial send counts as a failure too.
    return ::send(fd, octets.data(), octets.size(), MSG_NOSIGNAL) == ssize_t(octets.size());
}

} // namespace

// Binding to port 0 lets the system choose a free port, which getsockname reads back. If bind or
// listen fails, port_ stays 0 and no thread starts.
CameraFluxPtz::CameraFluxPtz()
{
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof a;
    if (::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(ecoute_, 8) != 0)
        return;
    ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &taille);
    port_ = ntohs(a.sin_port);
    fil_ = std::thread([this] { accepte(); });
}

CameraFluxPtz::~CameraFluxPtz()
{
    arret_ = true;
    // Only the accept thread adds to connexions_, so once it is joined the list can be walked
    // without a lock.
    if (fil_.joinable())
        fil_.join();
    for (std::thread& t : connexions_)
        t.join();
    ::close(ecoute_);
}

std::vector<std::string> CameraFluxPtz::Commandes() const
{
    std::lock_guard<std::mutex> v(verrou_);
    return commandes_;
}

bool CameraFluxPtz::AttendCommande() const
{
    for (int attente = 0; attente < 10000; attente += TrancheMs) {
        if (!Commandes().empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(TrancheMs));
    }
    return false;
}

void CameraFluxPtz::accepte()
{
    while (!arret_) {
        if (!pret(ecoute_, TrancheMs))
            continue;
        const int fd = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            connexions_.emplace_back([this, fd] { sert(fd); });
    }
}

void CameraFluxPtz::sert(int fd)
{
    std::string requete;
    char tampon[4096];
    while (!arret_ && requete.find("\r\n\r\n") == std::string::npos) {
        if (!pret(fd, TrancheMs))
            continue;
        const ssize_t n = ::recv(fd, tampon, sizeof tampon, 0);
        // The client closed or the read failed; what came before is still handled below.
        if (n <= 0)
            break;
        requete.append(tampon, std::size_t(n));
    }
    if (requete.rfind("GET /video.mjpg ", 0) == 0) {
        diffuse(fd);
    } else if (requete.rfind("GET /liveimg.cgi ", 0) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(TrancheMs));
        envoie(fd, "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n\r\n" + Jpeg);
    } else if (!requete.empty()) {
        // Connections that sent nothing never get here, so they leave no entry.
        std::lock_guard<std::mutex> v(verrou_);
        commandes_.push_back(requete);
    }
    ::close(fd);
}

// Pictures every 20 ms until the client leaves or the camera stops.
void CameraFluxPtz::diffuse(int fd)
{
    // Content-Length is 4 + 300 + 2 = 306 bytes.
    const std::string partie = "--frontiere\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                               std::to_string(Jpeg.size()) + "\r\n\r\n" + Jpeg + "\r\n";
    bool ouvert = envoie(fd, "HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=frontiere\r\n\r\n");
    while (ouvert && !arret_) {
        ouvert = envoie(fd, partie);
        std::this_thread::sleep_for(std::chrono::milliseconds(TrancheMs));
    }
}

} // namespace zr8::test

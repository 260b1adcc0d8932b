/*
 * Streams pictures to one HTTP client: the request head is read and ignored, a fixed response head
 * goes out, then each picture obtained from the shared DerniereImage is written as one multipart
 * part. The calling thread is held until the source ends or the socket fails, and the socket is
 * closed on every path.
 */
#include "services/camera_mjpeg/client_mjpeg.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace {

constexpr std::size_t TailleMaxRequete = 8192;
constexpr int DelaiSecondes = 10; // a client that neither sends its request nor reads is dropped

void fixeDelais(int fd)
{
    const timeval delai{DelaiSecondes, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
}

// Reads up to the empty line that ends the request's head; false when it never comes.
bool litRequete(int fd)
{
    std::string recu;
    char tampon[1024];
    while (recu.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, tampon, sizeof tampon, 0);
        // The size is tested before the append, so the text can pass the limit by up to one buffer
        // (1024 bytes) before a further read is refused.
        if (n <= 0 || recu.size() > TailleMaxRequete)
            return false;
        recu.append(tampon, std::size_t(n));
    }
    return true;
}

bool envoie(int fd, std::string_view octets)
{
    while (!octets.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a vanished
        // client an error here instead of a SIGPIPE, which by default ends the whole process.
        const ssize_t n = ::send(fd, octets.data(), octets.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        octets.remove_prefix(std::size_t(n));
    }
    return true;
}

bool envoieImage(int fd, const std::string& jpeg)
{
    const std::string entete =
        "--X\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(jpeg.size()) + "\r\n\r\n";
    return envoie(fd, entete) && envoie(fd, jpeg) && envoie(fd, "\r\n");
}

} // namespace

void ServitClient(int fd, DerniereImage& images)
{
    fixeDelais(fd);
    if (litRequete(fd) &&
        envoie(fd, "HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace;boundary=X\r\n"
                   "Cache-Control: no-cache\r\nConnection: close\r\n\r\n")) {
        uint64_t vue = 0;
        // Attend moves vue on to the number it returns, so a slow client skips the pictures
        // published while it was sending.
        for (auto image = images.Attend(vue); image && envoieImage(fd, *image); image = images.Attend(vue)) {
        }
    }
    ::close(fd);
}

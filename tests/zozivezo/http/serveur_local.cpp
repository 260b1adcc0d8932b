/*
 * Lets a test run a real server on the loopback address. The test first takes a port number from
 * the kernel, starts its server on it, then waits until the kernel's connection table shows that
 * port listening. The arguments that turn ffmpeg into such a server are built here too.
 */
#include "serveur_local.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace zr8::test {

namespace {

// Looks the port up in the kernel's IPv4 table instead of connecting to it: a trial connection
// would use up the single client that ffmpeg accepts with "-listen 1".
bool Ecoute(uint16_t port)
{
    char attendu[16];
    // The table writes ports as four upper-case hexadecimal digits after the address, so 8080 is
    // searched as ":1F90".
    std::snprintf(attendu, sizeof attendu, ":%04X", port);
    std::ifstream table("/proc/net/tcp");
    std::string ligne;
    while (std::getline(table, ligne)) {
        std::istringstream champs(ligne);
        std::string numero, local, distant, etat;
        champs >> numero >> local >> distant >> etat;
        // State 0A is a listening socket; other connections that use the same port do not count.
        // The table's heading line matches neither test.
        if (local.size() > 5 && local.substr(local.size() - 5) == attendu && etat == "0A")
            return true;
    }
    return false;
}

} // namespace

uint16_t PortLibre()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at 0, which makes the kernel choose a free one; getsockname then reads it
    // back. The socket is closed before returning so that the server can bind the number.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille);
    ::close(fd);
    return ntohs(a.sin_port);
}

bool AttendEcoute(uint16_t port)
{
    // Gives up after 500 * 20 ms = 10 s.
    for (int i = 0; i < 500; ++i) {
        if (Ecoute(port))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::vector<std::string> ArgumentsFfmpegMjpeg(const std::string& taille, int cadence, bool tempsReel,
                                              const std::string& url)
{
    std::vector<std::string> arguments = {"-hide_banner", "-nostdin", "-loglevel", "quiet"};
    // An input option for ffmpeg, so it has to come before "-i".
    if (tempsReel)
        arguments.push_back("-re");
    for (const char* a : {"-f", "lavfi", "-i"})
        arguments.push_back(a);
    arguments.push_back("testsrc=size=" + taille + ":rate=" + std::to_string(cadence));
    // The boundary announced in the content type and the tag written between the pictures must be
    // the same, here X, or a client could not split the stream.
    for (const char* a : {"-f", "mpjpeg", "-content_type", "multipart/x-mixed-replace;boundary=X", "-boundary_tag", "X",
                          "-listen", "1"})
        arguments.push_back(a);
    arguments.push_back(url);
    return arguments;
}

} // namespace zr8::test

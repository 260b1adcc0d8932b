/*
 * Provides what tests need to run real HTTP servers on loopback: a port chosen by the kernel, a
 * wait until something listens on it, a lighttpd set up with a password, and the arguments that
 * make ffmpeg serve a test pattern. Lighttpd takes its port from PortLibre and writes its files,
 * users and configuration into its own folder before starting the program. AttendEcoute is a
 * separate step, for the caller to make before connecting.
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

#include "libs/camera/protocoles/rtsp/digest_rtsp.h"

namespace zr8::test {

namespace {

// Looks in the kernel's table of IPv4 sockets instead of connecting, so a server that takes a
// single client, as ffmpeg does with -listen 1, still has it to give.
bool Ecoute(uint16_t port)
{
    char attendu[16];
    // The table writes ports as four upper-case hexadecimal digits: 8080 becomes ":1F90".
    std::snprintf(attendu, sizeof attendu, ":%04X", port);
    std::ifstream table("/proc/net/tcp");
    std::string ligne;
    while (std::getline(table, ligne)) {
        std::istringstream champs(ligne);
        std::string numero, local, distant, etat;
        champs >> numero >> local >> distant >> etat;
        // The last five characters of the local address are the colon and the port. State 0A is
        // LISTEN, which leaves out connections that merely use the same port.
        if (local.size() > 5 && local.substr(local.size() - 5) == attendu && etat == "0A")
            return true;
    }
    return false;
}

} // namespace

// Binding with port 0 makes the kernel pick a port, which getsockname reads back. The socket is
// closed before returning, so that the server can bind the port itself.
uint16_t PortLibre()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Looks up to 500 times, 20 ms apart, so about 10 s in all.
bool AttendEcoute(uint16_t port)
{
    for (int i = 0; i < 500; ++i) {
        if (Ecoute(port))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

Lighttpd::Lighttpd(const std::string& methode, const std::map<std::string, std::string>& fichiers)
    : port_(PortLibre())
{
    // The keys are paths relative to the document root and may contain folders. An absolute one
    // would replace the whole path in front of it, as operator/ does for filesystem paths.
    for (const auto& [chemin, octets] : fichiers) {
        std::filesystem::create_directories((dossier_ / "www" / chemin).parent_path());
        writeFile(dossier_ / "www" / chemin, octets);
    }
    // Any method other than "digest" gets the plain backend, whose user file holds the password as
    // it is. The realm "camera" is part of the digest's hash, so it must stay the same as in
    // auth.require.
    const bool digest = methode == "digest";
    // htdigest lines hold MD5("admin:camera:secret").
    writeFile(dossier_ / "utilisateurs",
              digest ? "admin:camera:" + Md5Hex("admin:camera:secret") + "\n" : "admin:secret\n");
    const std::string d = dossier_.path().string();
    const std::string backend = digest ? "htdigest" : "plain";
    writeFile(dossier_ / "lighttpd.conf",
              "server.document-root = \"" + d + "/www\"\nserver.bind = \"127.0.0.1\"\nserver.port = " +
                  std::to_string(port_) + "\nserver.errorlog = \"" + d +
                  "/erreurs.log\"\nserver.modules = (\"mod_auth\", \"mod_authn_file\")\n"
                  "mimetype.assign = (\".jpg\" => \"image/jpeg\")\n"
                  "auth.backend = \"" + backend + "\"\nauth.backend." + backend + ".userfile = \"" + d +
                  "/utilisateurs\"\nauth.require = (\"/\" => (\"method\" => \"" + methode +
                  "\", \"realm\" => \"camera\", \"require\" => \"valid-user\"))\n");
    // Without the program no server is started. -D keeps lighttpd in the foreground, so the
    // process started here is the server itself and not a parent that exits.
    if (const auto programme = zr8::findProgram("lighttpd", std::filesystem::path("/usr/sbin")))
        serveur_ = std::make_unique<Programme>(
            *programme, std::vector<std::string>{"-D", "-f", (dossier_ / "lighttpd.conf").string()});
}

// The order matters to ffmpeg: options apply to the next file named, so -re must precede the
// input, and the filter, format and listening options must come between the input and the URL.
std::vector<std::string> ArgumentsFfmpegMjpeg(const std::string& taille, int cadence, bool tempsReel,
                                              const std::string& url, const std::string& filtre)
{
    std::vector<std::string> arguments = {"-hide_banner", "-nostdin", "-loglevel", "quiet"};
    // -re makes ffmpeg read the pattern at its own frame rate; without it, pictures are produced
    // as fast as they can be encoded and sent.
    if (tempsReel)
        arguments.push_back("-re");
    for (const char* a : {"-f", "lavfi", "-i"})
        arguments.push_back(a);
    arguments.push_back("testsrc=size=" + taille + ":rate=" + std::to_string(cadence));
    if (!filtre.empty()) {
        arguments.push_back("-vf");
        arguments.push_back(filtre);
    }
    for (const char* a : {"-f", "mpjpeg", "-content_type", "multipart/x-mixed-replace;boundary=X", "-boundary_tag", "X",
                          "-listen", "1"})
        arguments.push_back(a);
    arguments.push_back(url);
    return arguments;
}

} // namespace zr8::test

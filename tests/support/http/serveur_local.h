#pragma once
// Real servers started by the HTTP peer tests and the MJPEG benchmark on loopback ports.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "tests/support/temp_folder.h"

namespace zr8::test {

// A loopback TCP port that was free a moment ago.
uint16_t PortLibre();

// Waits at most 10 s until a socket listens on the loopback port. The kernel's table is read,
// so that no probe connection uses up a server that serves a single client.
bool AttendEcoute(uint16_t port);

// A started program, ended at the end of the scope.
class Programme {
public:
    Programme(const std::filesystem::path& programme, const std::vector<std::string>& arguments)
        : enfant_(programme, arguments)
    {
    }
    ~Programme() { enfant_.terminate(); }

private:
    zr8::ChildProgram enfant_;
};

// lighttpd on a loopback port serving the given files (path under the document root → bytes)
// behind "basic" or "digest" authentication: realm "camera", user "admin", password "secret".
class Lighttpd {
public:
    Lighttpd(const std::string& methode, const std::map<std::string, std::string>& fichiers);
    // True once lighttpd listens (false when it is not installed).
    bool Pret() const { return serveur_ && AttendEcoute(port_); }
    uint16_t Port() const { return port_; }
    std::string Erreurs() const { return readFile(dossier_ / "erreurs.log"); }

private:
    TempFolder dossier_;
    uint16_t port_;
    std::unique_ptr<Programme> serveur_;
};

// The arguments of ffmpeg serving its test pattern as an HTTP MJPEG stream at url to one client;
// `filtre`, when given, is a video filter drawn over the pattern.
std::vector<std::string> ArgumentsFfmpegMjpeg(const std::string& taille, int cadence, bool tempsReel,
                                              const std::string& url, const std::string& filtre = {});

} // namespace zr8::test

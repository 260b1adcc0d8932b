// Media made by ffmpeg for the recorder stand-in's tests, ffprobe's reading of received bytes,
// and a small client of the stand-in.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/tcp_client.h"

namespace recorder_test {

inline constexpr int Largeur = 160;
inline constexpr int Hauteur = 96;

// Two seconds at 25 pictures a second, a key picture each second, no B-pictures:
// <label>.264 (H.264), .m4v (MPEG-4) or .mjpeg, of Largeur x Hauteur unless told; and two seconds
// of µ-law sound (<label>.ulaw).
bool FaitMedia(const std::filesystem::path& dossier, const std::string& libelle, const std::string& extension,
               int largeur = Largeur, int hauteur = Hauteur);
bool FaitSon(const std::filesystem::path& dossier, const std::string& libelle);

// What ffprobe reads in a file of the given format: "width,height,pictures", empty on failure.
std::string Sonde(const std::filesystem::path& fichier, const std::string& format);

// A client that sends one text and gathers what comes back.
class Client {
public:
    bool Connecte(uint16_t port, const std::string& texte, int tamponReception = 0);
    // Reads what arrives for at most ms (or until `assez` bytes in all); false when it closed.
    bool Recoit(int ms, std::size_t assez = SIZE_MAX);
    // One read waiting at most ms: what it returned.
    std::optional<std::string> LitUneFois(int ms);
    std::string recu;
    zr8::TcpClient socket;
};

} // namespace recorder_test

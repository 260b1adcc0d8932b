/*
 * Passes a camera choice through a small tab-separated file in the work folder. One side writes
 * the record, the other reads it once and deletes it, so a choice is not picked up twice. Writer
 * and reader both hold text fields to 20 bytes.
 */
#include "zozivezo/window/camera/choix_camera.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/folders.h"

namespace {

constexpr std::size_t TailleMaxChoix = 300;
constexpr std::size_t LongueurMaxChamp = 20;

std::string coupe(const std::string& s, std::size_t n) { return s.substr(0, n); }

} // namespace

std::optional<std::filesystem::path> FichierChoixCamera()
{
    auto travail = zr8::workFolder();
    if (!travail)
        return std::nullopt;
    return *travail / "tmp.tmp";
}

bool EcritChoixCamera(const std::filesystem::path& fichier, const ChoixCamera& c)
{
    // The last field also ends with a tab, because the reader keeps only fields closed by one.
    const std::string texte = coupe(c.adresse, 20) + '\t' + std::to_string(c.portHttp) + '\t' + coupe(c.login, 20) +
                              '\t' + coupe(c.motDePasse, 20) + '\t' + std::to_string(c.modele) + '\t' +
                              std::to_string(c.compression) + '\t';
    const int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600); // an older file keeps no wider mode
    // A partial write counts as a failure, and the file is closed either way.
    const bool ecrit = ::write(fd, texte.data(), texte.size()) == ssize_t(texte.size());
    return ::close(fd) == 0 && ecrit;
}

// Cuts the record at its first NUL, then splits it. "a\tb\tc" gives "a" and "b": the unclosed "c"
// is dropped, while two adjacent tabs give an empty field.
std::vector<std::string> ChampsChoixCamera(std::string_view octets)
{
    octets = octets.substr(0, std::min(octets.size(), TailleMaxChoix));
    octets = octets.substr(0, octets.find('\0'));
    std::vector<std::string> champs;
    for (std::size_t tab = octets.find('\t'); tab != std::string_view::npos; tab = octets.find('\t')) {
        champs.emplace_back(octets.substr(0, std::min(tab, LongueurMaxChamp)));
        octets.remove_prefix(tab + 1);
    }
    return champs;
}

// No value means the file could not be opened; an empty list means it was opened but gave no bytes
// or no closed field.
std::optional<std::vector<std::string>> LitEtSupprimeChoixCamera(const std::filesystem::path& fichier)
{
    const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    std::string octets(TailleMaxChoix, '\0');
    const ssize_t lu = ::read(fd, octets.data(), octets.size());
    ::close(fd);
    std::error_code ec;
    // Removal comes before the result of the read is tested, so an empty or unreadable file goes
    // too.
    std::filesystem::remove(fichier, ec);
    if (lu <= 0)
        return std::vector<std::string>{};
    octets.resize(std::size_t(lu));
    return ChampsChoixCamera(octets);
}

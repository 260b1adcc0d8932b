#include "libs/store/remplace_par_renommage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fichier_octets.h"

namespace fs = std::filesystem;

namespace {

// The umask at load time, learnt the only way POSIX offers (set it, then put it back) while no
// other thread runs yet: a file created by another thread in between would get mode 0666.
mode_t masqueAuChargement()
{
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return masque;
}
const mode_t MasqueInitial = masqueAuChargement();

// The process's umask as it stands, read without changing it; the one at load time when the
// system does not tell it.
mode_t masqueActuel()
{
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind("Umask:", 0) == 0)
            return mode_t(std::strtoul(ligne.c_str() + 6, nullptr, 8) & 0777);
    return MasqueInitial;
}

mode_t modeVoulu(const fs::path& cible)
{
    struct stat st {};
    if (::stat(cible.c_str(), &st) == 0)
        return st.st_mode & 07777;
    return 0666 & ~masqueActuel();
}

// Removes the temporary file without losing the errno of the failure being reported.
void abandonne(const std::string& temporaire)
{
    const int erreur = errno;
    ::unlink(temporaire.c_str());
    errno = erreur;
}

} // namespace

bool RemplaceParRenommage(const fs::path& cible, std::string_view octets, const Renommage& renomme)
{
    std::string temporaire = cible.string() + ".XXXXXX";
    int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, modeVoulu(cible)) == 0 && zr8::writeAll(fd, octets) && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (!ok) {
        abandonne(temporaire);
        return false;
    }
    const int r = renomme ? renomme(temporaire.c_str(), cible.c_str())
                          : std::rename(temporaire.c_str(), cible.c_str());
    if (r != 0) {
        abandonne(temporaire);
        return false;
    }
    return true;
}

std::optional<std::string> EcritTemporaire(const fs::path& cible, std::string_view octets)
{
    std::string temporaire;
    const bool ok = RemplaceParRenommage(cible, octets, [&temporaire](const char* de, const char*) {
        temporaire = de;
        return 0;
    });
    if (!ok)
        return std::nullopt;
    return temporaire;
}

bool SynchroniseDossier(const fs::path& dossier)
{
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

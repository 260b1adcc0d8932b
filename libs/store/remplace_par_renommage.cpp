#include "libs/store/remplace_par_renommage.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fichier_octets.h"

namespace fs = std::filesystem;

namespace {

mode_t modeVoulu(const fs::path& cible)
{
    struct stat st {};
    if (::stat(cible.c_str(), &st) == 0)
        return st.st_mode & 07777;
    mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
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

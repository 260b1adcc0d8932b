#include "zozivezo/store/verrou_fichier.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

fs::path VerrouFichier::fichierVerrou(const fs::path& fichier)
{
    fs::path verrou = fichier;
    verrou += ".lock";
    return verrou;
}

VerrouFichier::VerrouFichier(const fs::path& fichier)
{
    const fs::path chemin = fichierVerrou(fichier);
    int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) // a lock file made by another user may be read-only for us: flock works all the same
        fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    int r;
    do {
        r = ::flock(fd, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

VerrouFichier::~VerrouFichier()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the only descriptor releases the lock
}

#include "zozivezo/store/fichier_atomique.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool ecritTout(int fd, const std::string& contenu)
{
    size_t fait = 0;
    while (fait < contenu.size()) {
        ssize_t n = ::write(fd, contenu.data() + fait, contenu.size() - fait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        fait += size_t(n);
    }
    return true;
}

} // namespace

bool RemplaceFichier(const fs::path& fichier, const std::string& contenu)
{
    fs::path dossier = fichier.parent_path().empty() ? fs::path(".") : fichier.parent_path();
    std::string modele = (dossier / ("." + fichier.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return false;
    ::fchmod(fd, 0644);
    bool ok = ecritTout(fd, contenu) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(modele.c_str(), fichier.c_str()) == 0;
    if (!ok)
        ::unlink(modele.c_str());
    return ok;
}

bool CopieFichierRemplace(const fs::path& source, const fs::path& destination)
{
    std::ifstream entree(source, std::ios::binary);
    if (!entree)
        return false;
    std::ostringstream contenu;
    contenu << entree.rdbuf();
    if (entree.bad())
        return false;
    return RemplaceFichier(destination, contenu.str());
}

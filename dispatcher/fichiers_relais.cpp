#include "dispatcher/fichiers_relais.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool AjouteAuFichier(const std::filesystem::path& fichier, std::string_view contenu)
{
    int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ecrit = true;
    while (ecrit && !contenu.empty()) {
        ssize_t n = ::write(fd, contenu.data(), contenu.size());
        if (n < 0 && errno == EINTR)
            continue;
        ecrit = n > 0;
        if (ecrit)
            contenu.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::close(fd) == 0 && ecrit;
}

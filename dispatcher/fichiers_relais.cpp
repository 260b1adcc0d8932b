/*
 * Appends bytes to a file, opened with O_APPEND so that each write lands at its current end.
 */
#include "dispatcher/fichiers_relais.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/fichier_octets.h"

bool AjouteAuFichier(const std::filesystem::path& fichier, std::string_view contenu)
{
    int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool ecrit = zr8::writeAll(fd, contenu);
    // close is tested first so that the descriptor is released even after a failed write.
    return ::close(fd) == 0 && ecrit;
}

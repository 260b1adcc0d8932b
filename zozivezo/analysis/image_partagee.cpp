/*
 * Maps a runtime-folder file as shared memory for one slot and removes it again. Cree calls Ferme
 * first, so an object holds at most one mapping. The fields are set only once mapping has
 * succeeded, so a non-null vue_ means that the size and path are set too.
 */
#include "zozivezo/analysis/image_partagee.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "platform/folders.h"

std::filesystem::path FichierImagePartagee(int32_t indexCamera)
{
    const auto dossier = zr8::runtimeFolder();
    if (!dossier)
        return {};
    return *dossier / ("RegBmpShared" + std::to_string(indexCamera));
}

bool ImagePartagee::Cree(int32_t indexCamera, int32_t taille)
{
    Ferme();
    const std::filesystem::path fichier = FichierImagePartagee(indexCamera);
    if (fichier.empty() || taille <= 0)
        return false;
    // O_NOFOLLOW makes the open fail when the name is a symbolic link.
    const int fd = ::open(fichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // Preset so that a failed ftruncate takes the same cleanup as a failed mmap.
    void* vue = MAP_FAILED;
    if (::ftruncate(fd, taille) == 0)
        vue = ::mmap(nullptr, static_cast<std::size_t>(taille), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (vue == MAP_FAILED) {
        ::unlink(fichier.c_str());
        return false;
    }
    vue_ = vue;
    taille_ = static_cast<std::size_t>(taille);
    fichier_ = fichier;
    return true;
}

void ImagePartagee::Ferme()
{
    if (!vue_)
        return;
    ::munmap(vue_, taille_);
    ::unlink(fichier_.c_str());
    vue_ = nullptr;
    taille_ = 0;
    fichier_.clear();
}

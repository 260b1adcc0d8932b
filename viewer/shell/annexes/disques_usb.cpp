/*
 * Lists the mounted volumes whose disk is removable: Qt supplies the mounts, and the kernel's
 * sysfs tree tells for each block device whether its disk can be removed.
 */
#include "viewer/shell/annexes/disques_usb.h"

#include <QStorageInfo>
#include <fstream>

#include "platform/qt/texte_qt.h"

namespace fs = std::filesystem;

namespace {

// The kernel's "removable" attribute of the disk holding block device `peripherique`
// ("/dev/sdb1"): a partition's own folder has none, its disk's folder (the parent) has it.
bool Amovible(const std::string& peripherique)
{
    const std::string nom = fs::path(peripherique).filename().string();
    if (nom.empty() || peripherique.rfind("/dev/", 0) != 0)
        return false;
    std::error_code erreur;
    // Entries of /sys/class/block are symbolic links; without resolving them first, the parent
    // folder taken below would be /sys/class/block itself instead of the disk's folder.
    fs::path dossier = fs::canonical(fs::path("/sys/class/block") / nom, erreur);
    if (erreur)
        return false;
    if (fs::exists(dossier / "partition", erreur))
        dossier = dossier.parent_path();
    std::ifstream attribut(dossier / "removable");
    char valeur = '0';
    // An attribute that is missing or empty makes the read fail, so the device counts as not
    // removable.
    return attribut.get(valeur) && valeur == '1';
}

} // namespace

std::string LibelleVolume(const fs::path& dossier, const std::string& nom)
{
    // The name arrives in Windows-1252, one byte per character, so the cut at 100 cannot split a
    // character.
    return zr8::depuisQString(QString::fromStdString(dossier.string())) + " (" + nom.substr(0, 100) + ")";
}

std::vector<VolumeAmovible> VolumesAmovibles()
{
    std::vector<VolumeAmovible> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || !Amovible(volume.device().toStdString()))
            continue;
        const fs::path dossier = volume.rootPath().toStdString();
        volumes.push_back({dossier, LibelleVolume(dossier, zr8::depuisQString(volume.name()))});
    }
    return volumes;
}

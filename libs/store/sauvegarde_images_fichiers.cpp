// The picture backup on given folders.
#include <cstdio>
#include <fstream>

#include "platform/casefold.h"
#include "platform/lines.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/journal_programme.h"
#include "libs/store/sauvegarde_images.h"

namespace fs = std::filesystem;

namespace {

const char* const ExtensionsImages[] = {".ref", ".bmp"}; // the order of the copies
const char* const ExtensionLibellesES = ".csv";

// The extension of a name, dot included, in small letters ("" when the name has no dot).
std::string extensionPliee(const std::string& nom)
{
    size_t point = nom.rfind('.');
    return point == std::string::npos ? std::string() : zr8::foldCase(nom.substr(point));
}

// A file the backup holds: a camera's picture or a device's labels.
bool estSauvegarde(const std::string& nom)
{
    std::string extension = extensionPliee(nom);
    return extension == ".bmp" || extension == ".ref" || extension == ExtensionLibellesES;
}

// Copies "<label><extension>" into the backup when the data folder has it; false when the
// list could not be written.
bool copie(const fs::path& repDonnees, const fs::path& repSauvegarde, const std::string& libelle,
           const char* extension, std::ofstream& index)
{
    std::error_code ec;
    std::optional<std::string> nom = zr8::fileNameFromLabel(libelle, extension);
    if (!nom || !fs::is_regular_file(zr8::entryOnDisk(repDonnees, *nom), ec))
        return true;
    if (CopieFichierRemplace(zr8::entryOnDisk(repDonnees, *nom), zr8::entryOnDisk(repSauvegarde, *nom)))
        index << *nom << "\r\n";
    return bool(index);
}

} // namespace

namespace sauvegarde_images {

fs::path FichierIndex(const fs::path& repSauvegarde) { return repSauvegarde / "index.lst"; }

void Vide(const fs::path& repSauvegarde)
{
    std::error_code ec;
    for (fs::directory_iterator it(repSauvegarde, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::string nom = it->path().filename().string();
        if (estSauvegarde(nom) || extensionPliee(nom) == ".lst") {
            std::error_code ignore;
            fs::remove(it->path(), ignore);
        }
    }
}

bool Sauve(const fs::path& repDonnees, const fs::path& repSauvegarde, const std::vector<std::string>& libellesCameras,
           const std::vector<std::string>& libellesPeripheriques)
{
    std::error_code ec;
    fs::create_directories(repSauvegarde, ec);
    Vide(repSauvegarde);
    std::ofstream index(FichierIndex(repSauvegarde), std::ios::binary | std::ios::trunc);
    if (!index) {
        std::fputs("Impossible de cr\xE9" "er la liste des backups de fichiers images.\n", stderr);
        return false;
    }
    for (const std::string& libelle : libellesCameras)
        for (const char* extension : ExtensionsImages)
            if (!copie(repDonnees, repSauvegarde, libelle, extension, index))
                return false;
    for (const std::string& libelle : libellesPeripheriques)
        if (!copie(repDonnees, repSauvegarde, libelle, ExtensionLibellesES, index))
            return false;
    index.close();
    return bool(index);
}

bool Restaure(const fs::path& repDonnees, const fs::path& repSauvegarde)
{
    std::optional<std::vector<zr8::TextLine>> noms = zr8::readTextLines(FichierIndex(repSauvegarde));
    if (!noms) {
        std::fputs("Impossible d'ouvrir la liste des backups de fichiers images.\n", stderr);
        return false;
    }
    for (const zr8::TextLine& ligne : *noms) {
        // Only pictures of this folder: a name of the list never leads elsewhere.
        const std::string& nom = ligne.text;
        std::error_code ec;
        if (!zr8::isPlainFileName(nom) || !estSauvegarde(nom) || !fs::is_regular_file(zr8::entryOnDisk(repSauvegarde, nom), ec))
            continue;
        if (!CopieFichierRemplace(zr8::entryOnDisk(repSauvegarde, nom), zr8::entryOnDisk(repDonnees, nom)))
            EcritTrace("erreur restauration image");
    }
    return true;
}

} // namespace sauvegarde_images

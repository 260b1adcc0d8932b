/*
 * Copies the regular files of one folder into another and turns the number copied into the result
 * shown to the user.
 */
#include "libs/store/exports/archive_donnees.h"

#include "platform/cp1252.h"
#include "libs/store/fichier_atomique.h"

namespace fs = std::filesystem;

int ArchiveDonnees(const fs::path& donnees, const fs::path& archives)
{
    std::error_code ec;
    fs::create_directories(archives, ec);
    int copies = 0;
    // The iterator resets ec, so a folder that could not be created shows only through failed
    // copies; an iteration error ends the loop with the count so far.
    for (fs::directory_iterator it(donnees, ec), fin; !ec && it != fin; it.increment(ec)) {
        // A separate error code makes a failed type test skip one file instead of ending the loop.
        std::error_code ecType;
        if (it->is_regular_file(ecType) && CopieFichierRemplace(it->path(), archives / it->path().filename()))
            ++copies;
    }
    return copies;
}

ResultatExport ArchiveDonneesProgramme(const fs::path& donnees, const fs::path& programme)
{
    const int copies = ArchiveDonnees(donnees, programme / "ARCHIVES");
    const std::string titre = zr8::ansi("Réglages");
    if (copies == 0)
        return {false, "Erreur d'archivage", titre};
    return {true, std::to_string(copies) + zr8::ansi(" fichiers archivés dans le répertoire ARCHIVES"), titre};
}

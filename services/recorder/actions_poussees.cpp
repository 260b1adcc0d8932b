/*
 * Prepares the folder actions of a pushed configuration and runs them: it gathers the storage root
 * of each pushed camera, which removals must spare, and chooses who touches the disk. Without a
 * recording, renomme and retire stay empty and the plain functions are used.
 */
#include "services/recorder/actions_poussees.h"

#include "services/recorder/actions_dossiers.h"

namespace fs = std::filesystem;

void ExecuteActionsPoussees(const fs::path& recus, const ConfigurationEnregistreur& poussee, const fs::path& disques,
                            JournalEnregistreur& journal, EnregistrementMinutes* enregistrement)
{
    ActionsDossiers a{disques, {}, journal, {}, {}};
    for (const CameraEnregistreur& c : poussee.cameras)
        a.dossiersCameras.push_back(c.stockage);
    if (enregistrement) {
        a.renomme = [enregistrement](const fs::path& de, const fs::path& vers, std::string& erreur) {
            return enregistrement->RenommeDossier(de, vers, erreur);
        };
        a.retire = [enregistrement](const fs::path& dossier, std::string& erreur) {
            return enregistrement->RetireDossier(dossier, erreur);
        };
    }
    ExecuteActionsDossiers(recus / FichierActionsDossiers, a);
}

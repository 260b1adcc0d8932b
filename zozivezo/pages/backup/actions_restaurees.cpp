#include "zozivezo/pages/backup/actions_restaurees.h"

#include <optional>
#include <string>

#include "libs/store/actions_differees.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/textes_fichiers.h"
#include "platform/fichier_octets.h"

namespace {

// The content the data folder's file `nom` has after the restore; nothing when it has none.
std::optional<std::string> apresRestauration(std::vector<FichierBackup>& fichiers, const std::string& nom)
{
    if (const FichierBackup* f = FichierDonnees(fichiers, nom))
        return f->octets;
    return zr8::readFileBytes(RepertoireParametres() / nom);
}

// The storage folders of every camera record in use of a camera file's bytes.
std::vector<std::string> dossiersCameras(const std::string& octets)
{
    std::vector<std::string> dossiers;
    for (const ParametresCamera& c : EnregistrementsDe<ParametresCamera>(octets))
        if (c.Id() > 0)
            dossiers.push_back(c.DossierStockage());
    return dossiers;
}

} // namespace

void FiltreActionsRestaurees(std::vector<FichierBackup>& fichiers)
{
    const std::string nom = actions_differees::FichierValide({}).filename().string();
    const std::optional<std::string> actions = apresRestauration(fichiers, nom);
    if (!actions)
        return;
    const std::optional<std::string> cameras =
        apresRestauration(fichiers, TextesDe(FichierParametres::Cameras).fichier);
    const std::string filtrees = FiltreActionsDifferees(*actions, dossiersCameras(cameras.value_or("")));
    if (FichierBackup* f = FichierDonnees(fichiers, nom))
        f->octets = filtrees;
    else if (filtrees != *actions)
        fichiers.push_back({DossierBackup::Donnees, nom, filtrees});
}

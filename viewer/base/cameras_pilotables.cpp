/*
 * Searches camera record files for at least one camera whose Pilotable or Tourelle value is not
 * zero.
 */
#include "viewer/base/cameras_pilotables.h"

#include <algorithm>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"

// Stops at the first match; an empty list gives false, and a file that yields no records counts as
// having no such camera.
bool UneCameraPilotable(const std::vector<std::filesystem::path>& fichiersCameras)
{
    return std::any_of(fichiersCameras.begin(), fichiersCameras.end(), [](const std::filesystem::path& fichier) {
        const auto cameras = LitEnregistrements<ParametresCamera>(fichier);
        return cameras && std::any_of(cameras->begin(), cameras->end(), [](const ParametresCamera& c) {
                   return c.Pilotable() != 0 || c.Tourelle() != 0;
               });
    });
}

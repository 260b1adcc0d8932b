/*
 * Fills a camera record with demo values for each of sixteen panes and copies it into the pane
 * table under that pane's lock.
 */
#include "services/recorder/configuration_demo.h"
#include "enregistreur_test.h"

#include <cstdio>

#include "viewer/panes/copie_camera.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/sections_critiques.h"

namespace live_test {

void CopieCamerasDemo(uint16_t port)
{
    for (int n = 0; n < 16; ++n) {
        FicheCamera camera;
        std::snprintf(camera.NomCamera, sizeof camera.NomCamera, "%s", LibelleCameraDemo(n).c_str());
        std::snprintf(camera.AdresseEnregistreur, sizeof camera.AdresseEnregistreur, "127.0.0.1");
        camera.PortEnregistreur = port;
        camera.CodecDirect = n == 1 ? 1 : n == 2 ? 0 : 2;
        camera.FluxJpeg = n == 1;
        // Held to the end of the iteration, so the copy and the active flag change together for
        // whoever takes the same lock.
        GardeSectionUnitaire garde(n);
        CopieCameraVoie(camera, TableVoies[static_cast<std::size_t>(n)]);
        TableVoies[static_cast<std::size_t>(n)].VoieActive = 1;
    }
}

} // namespace live_test

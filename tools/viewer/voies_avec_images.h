#pragma once
// What the viewer's screenshot tools wait for before a picture that promises video.
#include <algorithm>

#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/controles_lecteur.h"

// Every pane of the mosaic that shows a camera (not a plan) has decoded four seconds of its
// pictures, past the first three seconds an H.264 pane does not show.
inline bool VoiesAvecImages()
{
    constexpr int ImagesVues = 100;
    const int voies = std::min<int>(NombreVoiesMosaique.load(), NombreVoiesEcran);
    for (int voie = 0; voie < voies; ++voie) {
        bool attend = false;
        SousVerrouVoie(voie, [&](FicheVoie& v) {
            attend = v.NomCamera[0] != '\0' && !v.AffichePlan && v.CompteurImages < ImagesVues;
        });
        if (attend)
            return false;
    }
    return true;
}

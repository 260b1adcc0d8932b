/*
 * Resets the result and the table counts, then runs the build steps for one mode; multi-zone is
 * tested first and so wins over multi-site.
 */
#include "viewer/panes/bdd/base_cameras.h"

#include "viewer/panes/bdd/etapes_bdd.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/voies_mosaique.h"

void ConstruitBdd(const ContexteBdd& contexte, ResultatBdd& resultat)
{
    resultat = {};
    // The counts go to zero before any step, because the camera and screen steps append at them.
    NombreVoiesMosaique = 0;
    NombreEcransMonitoring = NombreCameras = NombrePlans = 0;
    SourcesBdd sources(contexte);
    TravailBdd t{contexte, sources, resultat};
    if (contexte.MultiZones) {
        CamerasMultiZones(t);
        return;
    }
    if (contexte.MultiSite) {
        if (contexte.Live)
            EcransMultiSite(t);
        CamerasMultiSite(t);
        PlansMultiSite(t);
        return;
    }
    if (contexte.Live)
        EcransSimples(t);
    CamerasSimples(t);
    PlansSimples(t);
    resultat.Deplie = true;
}

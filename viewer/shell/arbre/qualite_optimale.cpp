// The mosaic state, the mosaic buttons and the optimal-quality view of one pane's camera.
#include <cstring>

#include "platform/clock.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/ecrans.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/shell/arbre/choix_mosaique.h"
#include "viewer/shell/arbre/qualite_optimale.h"

namespace {

constexpr int MosaiqueUnique = 5;
constexpr int64_t AttenteRemplissageOptimaleMs = 1000;

// The camera a pane shows, found by its key on the pane's own site.
const FicheCamera* CameraDeVoie(int voie)
{
    int32_t cle = -1;
    char site[sizeof TableVoies[0].NomSite] = {};
    if (EntreSectionCritiqueUnitaire(voie) == 0) {
        cle = TableVoies[voie].CleCamera;
        std::memcpy(site, TableVoies[voie].NomSite, sizeof site);
        QuitteSectionCritiqueUnitaire(voie);
    }
    return CameraDeCle(cle, site);
}

// The camera alone on the one-pane mosaic, which asks the recorder for its full stream; the
// operator's mosaic stays the one to come back to.
void MontreSeule(const FicheCamera& camera)
{
    EtatMosaique& m = Mosaique();
    m.VueQualiteOptimale = 1;
    SurfaceMosaique* surface = Surface();
    const bool autoRemplissage = surface && surface->AutoRemplissage();
    if (surface)
        surface->FixeAutoRemplissage(false);
    const int32_t choisie = m.MosaiqueChoisie;
    ChoisitMosaique(MosaiqueUnique, 0, 0);
    m.MosaiqueChoisie = choisie;
    m.VueUniqueParEcran = 0;
    zr8::clock().sleepMs(AttenteRemplissageOptimaleMs);
    const FicheCamera copie = camera;
    if (EntreSectionCritiqueUnitaire(0) == 0) {
        CopieCameraVoie(copie, TableVoies[0]);
        QuitteSectionCritiqueUnitaire(0);
    }
    RelanceVoies(0);
    m.MosaiqueChoisie = choisie;
    if (surface)
        surface->FixeAutoRemplissage(autoRemplissage);
}

} // namespace

void BoutonMosaiqueClick(int code)
{
    if ((code == 12 || code == 13) && Ecrans().NbEcrans < 2)
        return;
    if (!AutoriseAction())
        return;
    ChoisitMosaique(code, 0, 0);
    Mosaique().VueUniqueParEcran = 0;
}

void MenuQualitOptimaleClick()
{
    const int32_t voie = PositionMagneto().VoieSelectionnee;
    const int32_t nombre = NombreVoiesMosaique.load();
    if (voie < 0 || voie >= nombre || !AutoriseAction())
        return;
    const EtatMosaique& m = Mosaique();
    if (nombre == 1) {
        if (m.VueQualiteOptimale && m.MosaiqueChoisie >= 0)
            ChoisitMosaique(m.MosaiqueChoisie, 0, 0);
        return;
    }
    if (const FicheCamera* camera = CameraDeVoie(voie))
        MontreSeule(*camera);
}

// The mosaic state, the mosaic buttons and the optimal-quality view of one pane's camera.
#include "platform/clock.h"
#include "viewer/live/copie_camera.h"
#include "viewer/live/etat_live.h"
#include "viewer/live/mosaiques.h"
#include "viewer/live/table_cameras.h"
#include "viewer/live/voies_ecran.h"
#include "viewer/live/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/droits_visu.h"
#include "viewer/shell/ecrans.h"
#include "viewer/shell/sections_critiques.h"

namespace {

constexpr int MosaiqueUnique = 5;
constexpr int64_t AttenteRemplissageOptimaleMs = 1000;

SurfaceMosaique* surface_ = nullptr;

// Reads the key under the pane's own lock; -1 comes back when the lock is not obtained.
int32_t CleVoie(int voie)
{
    int32_t cle = -1;
    if (EntreSectionCritiqueUnitaire(voie) == 0) {
        cle = TableVoies[voie].CleCamera;
        QuitteSectionCritiqueUnitaire(voie);
    }
    return cle;
}

// The first card with this key wins; the pointer leads into the shared table, not to a copy.
const FicheCamera* CameraDeCle(int32_t cle)
{
    for (int j = 0; j < NombreCameras; ++j)
        if (TableCameras[j].CleCamera == cle)
            return &TableCameras[j];
    return nullptr;
}

// The camera alone on the one-pane mosaic, which asks the recorder for its full stream; the
// operator's mosaic stays the one to come back to.
void MontreSeule(const FicheCamera& camera)
{
    EtatMosaique& m = Mosaique();
    m.VueQualiteOptimale = 1;
    // Auto-fill is off while the mosaic changes and the pane is filled by hand; its former value
    // is put back at the end.
    const bool autoRemplissage = surface_ && surface_->AutoRemplissage();
    if (surface_)
        surface_->FixeAutoRemplissage(false);
    // Saved before the switch and written back after it, since MenuQualitOptimaleClick returns to
    // this code.
    const int32_t choisie = m.MosaiqueChoisie;
    ChoisitMosaique(MosaiqueUnique, 0, 0);
    m.MosaiqueChoisie = choisie;
    m.VueUniqueParEcran = 0;
    // Blocks the calling thread for a full second before pane 0 is written.
    zr8::clock().sleepMs(AttenteRemplissageOptimaleMs);
    // Copied before the lock is taken, so the lock covers only the write to the pane.
    const FicheCamera copie = camera;
    if (EntreSectionCritiqueUnitaire(0) == 0) {
        CopieCameraVoie(copie, TableVoies[0]);
        QuitteSectionCritiqueUnitaire(0);
    }
    RelanceVoies(0);
    m.MosaiqueChoisie = choisie;
    if (surface_)
        surface_->FixeAutoRemplissage(autoRemplissage);
}

} // namespace

EtatMosaique& Mosaique()
{
    static EtatMosaique etat;
    return etat;
}

SurfaceMosaique* Surface()
{
    return surface_;
}

// The pointer is kept, not owned; null is accepted, and MontreSeule then skips the auto-fill
// steps.
void FixeSurface(SurfaceMosaique* surface)
{
    surface_ = surface;
}

void BoutonMosaiqueClick(int code)
{
    // Codes 12 and 13 need at least two screens; the click is dropped before any rights check.
    if ((code == 12 || code == 13) && Ecrans().NbEcrans < 2)
        return;
    if (!AutoriseAction())
        return;
    ChoisitMosaique(code, 0, 0);
    Mosaique().VueUniqueParEcran = 0;
}

// Works as a toggle: from several panes it shows the selected pane's camera alone, and from that
// view it goes back to the saved mosaic. A one-pane mosaic reached in another way is left as it
// is.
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
    if (const FicheCamera* camera = CameraDeCle(CleVoie(voie)))
        MontreSeule(*camera);
}

// The mosaic choice: the window state, the panes made idle, restarted and emptied, then filled
// again from the remembered screen, from the camera table or left empty.
#include <cstring>
#include <ctime>

#include "platform/clock.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/base/texte_borne.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/journee_magneto.h"
#include "viewer/base/ecrans.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

constexpr int VoiesEcran = 16;
// Remembered values from this one on stand for plans, lower ones for camera keys; Restaure tells
// them apart.
constexpr int32_t PremierPlan = 10001;
constexpr int64_t AttenteInactivesMs = 100;
constexpr int64_t AttentePlanMs = 150;
constexpr int64_t AttenteVidageMs = 350;
constexpr int64_t AttenteRemplissageMs = 1000;

bool ModeLive()
{
    return Lecteur().ModeLive != 0;
}

void VideNoms(FicheVoie& v)
{
    v.NomCamera[0] = '\0';
    v.NomSite[0] = '\0';
    v.NumeroCamera = -1;
}

// Goes further than VideNoms: the pane also turns idle and loses its keys and recording flags, so
// nothing still ties it to its former camera.
void VideCamera(FicheVoie& v)
{
    VideNoms(v);
    v.VoieActive = 0;
    v.CleCamera = v.CleGlobale = -1;
    v.EnregistrementEnCours = v.EnregistrementLance = 0;
}

void VideVoiesMosaique()
{
    for (int i = 0; i < NombreVoiesMosaique.load(); ++i)
        SousVerrouVoie(i, VideCamera);
}

// Steps 2 and 3: the window over two monitors for codes 12 and 13, else maximized.
void EtatFenetre(int code)
{
    Mosaique().VueAgrandie = 0;
    Live().VueAgrandie = 0;
    Mosaique().PleinEcran = 0;
    // The flags above are reset even when no window has registered a surface; only the window
    // calls are skipped.
    SurfaceMosaique* surface = Surface();
    if (!surface)
        return;
    const TableEcrans& table = Ecrans();
    if (code == 12 || code == 13) {
        const RectangleEcran &a = table.Ecrans[0], &b = table.Ecrans[1];
        // The window takes the height band common to both monitors. With tops 0 and 56, heights
        // 1080 and 1024, widths 1920 and 1280, it gets top 56, width 3200 and height 1024.
        surface->PlaceSurEcrans(std::max(a.Haut, b.Haut), a.Gauche, a.Largeur + b.Largeur,
                                std::min(a.Hauteur, b.Hauteur));
    } else {
        surface->Maximise();
    }
}

void AjustePanneaux()
{
    SurfaceMosaique* surface = Surface();
    if (!surface)
        return;
    for (int voie = 0; voie < VoiesEcran; ++voie)
        surface->AjusteTailleVoie(voie);
    surface->LayoutPanes();
}

// Pane i shows plan n of the plan table.
void RestaurePlan(FicheVoie& v, const FichePlan& plan)
{
    CopieTexte(v.NomCamera, plan.NomPlan, 20);
    v.NomSite[0] = '\0';
    v.AffichePlan = 1;
    // A plan has no camera behind it, so number and keys go to -1 and code looking for a camera in
    // this pane finds none.
    v.NumeroCamera = v.CleCamera = v.CleGlobale = -1;
    v.EnregistrementEnCours = v.EnregistrementLance = 0;
    CopieTexte(v.ImagePlan, plan.ImagePlan, 200);
}

// The remembered screen: plans and cameras back in their panes, every write under the pane lock.
void Restaure()
{
    const int nombre = NombreVoiesMosaique.load();
    const EtatLive& live = Live();
    bool planRestaure = false;
    for (int i = 0; i < nombre && i < VoiesEcran; ++i) {
        const int32_t v = live.MemoireMosaique[i];
        // The value 10003 gives TablePlans[2]. A value past the last plan is not used as an index
        // but tried as a camera key in the next branch.
        if (v >= PremierPlan && v < PremierPlan + NombrePlans) {
            SousVerrouVoie(i, [&](FicheVoie& f) { RestaurePlan(f, TablePlans[v - PremierPlan]); });
            planRestaure = true;
            // The wait comes once per plan and after the pane lock is released; three plans add
            // 450 ms.
            zr8::clock().sleepMs(AttentePlanMs);
        } else if (const FicheCamera* camera = CameraDeCle(v, live.MemoireSites[i].data())) {
            SousVerrouVoie(i, [camera](FicheVoie& f) { CopieCameraVoie(*camera, f); });
        } else {
            // Neither a plan nor a known camera: the pane is left nameless and idle instead of
            // keeping what it showed.
            SousVerrouVoie(i, [](FicheVoie& f) {
                VideNoms(f);
                f.VoieActive = 0;
            });
        }
    }
    for (int i = nombre; i < VoiesEcran; ++i)
        SousVerrouVoie(i, VideNoms);
    // The restart comes once all panes hold their new content, and is told whether a plan is among
    // them.
    RelanceVoies(planRestaure ? 1 : 0);
}

// "auto-sél. depuis": the cameras of the table from the typed number on, one per pane.
void RemplitAuto(int debut)
{
    zr8::clock().sleepMs(AttenteRemplissageMs);
    for (int i = 0; i < VoiesEcran; ++i)
        SousVerrouVoie(i, VideNoms);
    const int nombre = NombreVoiesMosaique.load();
    const uint8_t actif = ModeLive() ? 1 : 0;
    // The typed number counts from 1: 5 starts at TableCameras[4]. With 0, j is -1, the loop does
    // not run and the panes stay nameless.
    int j = debut - 1;
    // The fill ends at the last pane or the last camera, whichever comes first, without wrapping
    // round. When the first pane is left out, number 5 puts TableCameras[4] in pane 1.
    for (int i = Mosaique().AutoRemplissageDepuisDeux ? 1 : 0; i < nombre && j >= 0 && j < NombreCameras; ++i, ++j) {
        SousVerrouVoie(i, [&](FicheVoie& f) {
            CopieCameraVoie(TableCameras[j], f);
            // Set after the copy and under the same lock, so a holder of the pane lock sees the
            // camera and its active state together.
            f.VoieActive = actif;
        });
        AfficheLogoVoie(i);
        AfficheImageNonConnectee(i);
    }
    AfficheTitresVoies();
}

void Vide()
{
    for (int i = 0; i < VoiesEcran; ++i) {
        SousVerrouVoie(i, [](FicheVoie& f) {
            VideNoms(f);
            f.VoieActive = 0;
        });
        ReinitialiseVoie(i, true);
    }
    for (int i = 0; i < VoiesEcran; ++i)
        AfficheLogoVoie(i);
    AfficheTitresVoies();
}

void Remplit(bool restaurer)
{
    SurfaceMosaique* surface = Surface();
    // The remembered screen takes precedence over the ticked box, and without a surface the box
    // counts as not ticked.
    if (restaurer)
        Restaure();
    else if (surface && surface->AutoRemplissage())
        RemplitAuto(surface->DebutAutoRemplissage());
    else
        Vide();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
}

} // namespace

// Runs the whole change in the caller's thread, waits included: 100 and 350 ms, plus 1000 ms for
// the automatic fill or 150 ms per restored plan. The order of the steps matters, as the panes
// must be idle before their number changes.
void ChoisitMosaique(int code, int restaurer, int)
{
    EtatMosaique& mosaique = Mosaique();
    mosaique.MosaiqueChoisie = code;
    if (SurfaceMosaique* surface = Surface())
        surface->ArmeTimerNettoie();
    EtatFenetre(code);
    if (!ModeLive())
        ArreteLecture();
    // The permission survives only outside live mode with code 5.
    if (ModeLive() || code != 5)
        EtatAnalyse().PermissionEchantillon = 0;
    AjustePanneaux();
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = 0; });
    // Gives the pane threads time to notice that their pane is idle before the mosaic code and
    // pane count change under them.
    zr8::clock().sleepMs(AttenteInactivesMs);
    Live().MosaiqueCourante = code;
    NombreVoiesMosaique = NombreVoiesCodeMosaique(code);
    OublieJourneeChargee();
    Mosaique().DernierChangementMosaique = static_cast<int64_t>(std::time(nullptr));
    // Live panes lose their camera before the restart makes them active again, so that no pane
    // thread asks the recorder once more for the camera it is about to lose.
    if (ModeLive())
        VideVoiesMosaique();
    RelanceVoies(0);
    // The restart has made the panes active again, so live panes are emptied a second time; both
    // passes already use the new pane count.
    if (ModeLive())
        VideVoiesMosaique();
    else
        AfficheJourneeMagneto(false);
    zr8::clock().sleepMs(AttenteVidageMs);
    Remplit(restaurer != 0);
    if (ModeLive())
        mosaique.ListeVoiesPtzChangee = 1;
    SurfaceMosaique* surface = Surface();
    // EtatFenetre may have maximized the window above, so a window meant to stay normal is put
    // back here, after the fill.
    if (surface && mosaique.FenetreNormale)
        surface->Normalise();
    // Armed last, so that the panes are sized once their new content is in place.
    if (surface)
        surface->ArmeTimerInitTaille();
}

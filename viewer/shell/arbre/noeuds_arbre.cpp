/*
 * Turns clicks and activations of the camera tree into a selection, a thumbnail, a preview or a
 * loaded screen. TreeClick only sets the shared selection, while ActivateTreeNode resets it and
 * hands the node to the multi-zone, live or playback rules. Thumbnails go through PrepareVignette,
 * which stores the request and arms a timer. The remaining functions act on the selected pane, for
 * its SD-card page or a camera chosen by site and name. Pane records are changed under the pane
 * lock, and waits are made outside it.
 */
#include "viewer/shell/arbre/noeuds_arbre.h"

#include <cstring>

#include "platform/clock.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/vignette_partagee.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

namespace {

constexpr int64_t AttenteChoixCameraMs = 500;

// The three selections are written together, so choosing a camera drops a selected plan and the
// other way round.
void Selections(int32_t camera, int32_t plan, int32_t icone = -1)
{
    CameraSelectionnee = camera;
    PlanSelectionne = plan;
    IconeSelectionnee = icone;
}

bool PlanDansMosaique()
{
    const int nombre = NombreVoiesMosaique.load();
    bool plan = false;
    // Takes one pane lock at a time and stops at the first plan found.
    for (int i = 0; i < nombre && i < NombreVoies && !plan; ++i)
        SousVerrouVoie(i, [&](FicheVoie& v) { plan = v.AffichePlan != 0; });
    return plan;
}

bool EnLecture()
{
    // Without the hook, playback counts as not running.
    return Liens().LectureEnCours && Liens().LectureEnCours();
}

// One plan at a time: a plan already in a pane cancels the choice.
bool ChoisitPlan(int index)
{
    // The refused choice also clears the camera selection, so no earlier choice remains to be
    // placed.
    if (PlanDansMosaique()) {
        Selections(-1, -1);
        return false;
    }
    Selections(-1, index);
    return true;
}

std::vector<uint8_t> ImageFixe(const FicheCamera& c)
{
    const EtatVisualisateur& visu = Visu();
    const auto chemin = CheminImageCamera(visu.Dossiers.DossierDonnees, visu.Mots.ModeMultiSites != 0, c.NomSite,
                                          c.NomCamera);
    // No path gives an empty image; the thumbnail is still requested.
    return chemin ? LitImageVignette(*chemin) : std::vector<uint8_t>{};
}

void VignetteCamera(int index)
{
    const EtatArbre& a = Arbre();
    PrepareVignette(a.SourisArbreX, a.SourisArbreY + DecalageVignetteY, ImageFixe(TableCameras[index]), 0);
}

void VignettePlan(int index)
{
    Vignette().CheminVignette = std::string(TablePlans[index].ImagePlan).substr(0, 200);
    auto image = LitImageVignette(Vignette().CheminVignette);
    // Unlike a camera, a plan whose image cannot be read requests no thumbnail, though
    // CheminVignette already holds its path.
    if (image.empty())
        return;
    const EtatArbre& a = Arbre();
    PrepareVignette(a.SourisArbreX, a.SourisArbreY + DecalageVignetteY, std::move(image), 1);
}

void ApercuArret()
{
    SousVerrouVoie(VoieApercu, [](FicheVoie& v) { v.VoieActive = 0; });
}

// Expects the preview pane to have been made idle by ApercuArret. The stream is copied after a
// first wait and the pane turned active after a second, with the lock free during both.
void DemarreApercu(const FicheCamera& c)
{
    zr8::clock().sleepMs(AttenteApercuMs);
    SousVerrouVoie(VoieApercu, [&c](FicheVoie& v) { CopieFluxCamera(c, v); });
    zr8::clock().sleepMs(AttenteDemarrageApercuMs);
    SousVerrouVoie(VoieApercu, [](FicheVoie& v) { v.VoieActive = 1; });
}

void ActiveMultiZones(const NoeudChoisi& n)
{
    int32_t camera = n.Index;
    const auto& premieres = Bdd().Resultat.PremiereCameraGroupe;
    // Under a group, the node's index counts from the group's first camera: index 3 in a group
    // that starts at 40 is camera 43. Sorted by camera, the index is used as it stands.
    if (Bdd().Tri != TriZones::ParCamera && n.Parent >= 0 && n.Parent < 500 &&
        n.Parent < static_cast<int>(premieres.size()))
        camera += premieres[static_cast<std::size_t>(n.Parent)];
    Mosaique().VueUniqueParEcran = 0;
    // No camera stays selected in this mode, even for a valid node; that node only stops the
    // preview and requests an empty thumbnail.
    Selections(-1, -1);
    if (camera >= 0 && camera < NombreCameras) {
        ApercuArret();
        PrepareVignette(Arbre().SourisArbreX, Arbre().SourisArbreY + DecalageVignetteY, {}, 0);
    }
    if (Liens().ArmeTimerInitTaille)
        Liens().ArmeTimerInitTaille();
}

void ActiveMagneto(const NoeudChoisi& n)
{
    // In playback, parent 0 holds the cameras and parent 1 the plans; live mode has the screens
    // first, which shifts both by one.
    if (n.Parent == 0) {
        Selections(n.Index, -1);
        if (n.Index < NombreCameras)
            VignetteCamera(n.Index);
        return;
    }
    // ChoisitPlan changes the selection, so it is tested last and runs only for a plan node while
    // nothing is playing.
    if (n.Parent != 1 || EnLecture() || !ChoisitPlan(n.Index))
        return;
    if (n.Index < NombrePlans)
        VignettePlan(n.Index);
}

void ActiveEcran(int index)
{
    Mosaique().VueUniqueParEcran = 0;
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = v.CameraEnDefaut = v.FluxInterrompu = 0; });
    FermeVignetteArbre();
    Selections(-1, -1);
    // The panes are already idle and the selection cleared even when the index is past the last
    // screen and nothing is loaded.
    if (index < NombreEcransMonitoring)
        ChargeEcranVoies(index, true);
}

void ActiveCamera(int index)
{
    Mosaique().VueUniqueParEcran = 0;
    // When the action is refused, no camera is selected, since ActivateTreeNode has already reset
    // the selection.
    if (!AutoriseAction())
        return;
    Selections(index, -1);
    if (index >= NombreCameras)
        return;
    ApercuArret();
    // The preview stream is started only without DirectX mode and on a link not marked slow; the
    // still image is shown in either case.
    if (!Visu().Mots.ModeDirectX && !Lecteur().LiaisonLente)
        DemarreApercu(TableCameras[index]);
    VignetteCamera(index);
}

void ActivePlan(int index)
{
    // The right is checked before ChoisitPlan, so a refused action does not touch the plan
    // selection.
    if (!AutoriseAction() || !ChoisitPlan(index) || index >= NombrePlans)
        return;
    ApercuArret();
    zr8::clock().sleepMs(AttenteApercuMs);
    VignettePlan(index);
}

void ActiveLive(const NoeudChoisi& n)
{
    switch (n.Parent) {
    case 0:
        ActiveEcran(n.Index);
        return;
    case 1:
        ActiveCamera(n.Index);
        return;
    case 2:
        ActivePlan(n.Index);
        return;
    default:
        return;
    }
}

} // namespace

void TreeClick(const NoeudChoisi& n)
{
    if (Bdd().ModeMultiZones)
        return;
    if (n.Niveau != 1) {
        Selections(-1, -1);
        return;
    }
    const bool live = Lecteur().ModeLive != 0;
    // The parent index of each branch depends on the mode: cameras 1 and plans 2 in live mode, 0
    // and 1 in playback.
    const int cameras = live ? 1 : 0;
    const int plans = live ? 2 : 1;
    if (live && n.Parent == 0)
        Selections(-1, -1);
    else if (n.Parent == cameras && (!live || AutoriseAction()))
        Selections(n.Index, -1);
    else if (n.Parent == plans && (!live || AutoriseAction()))
        ChoisitPlan(n.Index);
}

void ActivateTreeNode(const NoeudChoisi& n)
{
    // Filling the tree can activate nodes by itself; those activations are ignored.
    if (Live().ArbreEnConstruction)
        return;
    const LiensArbre& liens = Liens();
    if (liens.RafraichitArbre)
        liens.RafraichitArbre();
    if (liens.RazBarreHeures)
        liens.RazBarreHeures();
    CameraSelectionnee = -1;
    if (n.Niveau != 1) {
        Selections(-1, -1);
        FermeVignetteArbre();
    } else if (Bdd().ModeMultiZones) {
        ActiveMultiZones(n);
    } else if (Lecteur().ModeLive) {
        ActiveLive(n);
    } else {
        ActiveMagneto(n);
    }
}

void PrepareVignette(int x, int y, std::vector<uint8_t> image, uint8_t type)
{
    EtatVignette& v = Vignette();
    // The request is complete before the timer is armed, as nothing else is handed to the timer's
    // handler.
    v.VignetteX = x;
    v.VignetteY = y;
    v.VignetteDemandeImage = std::move(image);
    v.VignetteDemandeType = type;
    if (Liens().ArmeTimerVignette)
        Liens().ArmeTimerVignette();
}

void SelectionneVoie(int voie)
{
    if (voie >= 0 && voie < NombreVoiesMosaique.load())
        FixeVoieSelectionnee(voie);
}

std::string AdresseCarteSD()
{
    const int32_t voie = PositionMagneto().VoieSelectionnee;
    // Only panes below the preview pane qualify; with no pane selected, the index is negative and
    // the result empty.
    if (voie < 0 || voie >= VoieApercu)
        return {};
    std::string adresse;
    SousVerrouVoie(voie, [&](FicheVoie& v) {
        // The address is copied out as a string of at most 20 characters while the lock is held.
        // It stays empty for a pane without an SD card, and so does the result.
        if (v.CarteSD)
            adresse = std::string(v.AdresseCamera).substr(0, 20);
    });
    return adresse.empty() ? std::string{} : "http://" + adresse + "/playback.html";
}

bool ChoixCameraPossible()
{
    const int32_t voie = PositionMagneto().VoieSelectionnee;
    return Visu().Mots.ModeMultiSites && voie >= 0 && voie < NombreVoiesMosaique.load();
}

// Idles the selected pane, waits, stops any playback, then looks for the camera and assigns it.
// Returns true only when a camera was assigned.
bool ChoixCameraVoie(const std::string& site, const std::string& camera)
{
    const int32_t voie = PositionMagneto().VoieSelectionnee;
    if (voie < 0 || voie >= VoieApercu)
        return false;
    if (Liens().LibereBoutonsPlan)
        Liens().LibereBoutonsPlan(voie);
    SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = 0; });
    // Leaves the pane thread time to let go of the former camera before another is assigned.
    zr8::clock().sleepMs(AttenteChoixCameraMs);
    if (!Lecteur().ModeLive)
        ArreteLecture();
    for (int i = 0; i < NombreCameras; ++i) {
        const FicheCamera& c = TableCameras[i];
        // Site and name must both match, compared over at most 20 characters with case counting;
        // the first match in the table wins.
        if (std::strncmp(c.NomSite, site.c_str(), 20) != 0 || std::strncmp(c.NomCamera, camera.c_str(), 20) != 0)
            continue;
        AffecteCameraVoie(voie, i, false);
        if (Liens().ArmeTimerInitTaille)
            Liens().ArmeTimerInitTaille();
        return true;
    }
    // Without a match the pane keeps its former camera data but is left inactive.
    return false;
}

/*
 * Takes the viewer to playback in pane 0 at a given moment, and the order of the steps matters.
 * The pane's camera is saved before the switch to playback empties it and put back after the
 * layout change. The day is then set before the hour, the minute and second come after the hour,
 * and playback starts once the whole position is in place.
 */
#include "viewer/shell/donnees/saut_plaque.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

constexpr int MosaiqueUnique = 5;

// What the switch to playback empties in pane 0's record: its camera.
struct CameraVoie {
    // Sized from the pane record's own fields, so both copies below move whole buffers, ending
    // zero included.
    char NomCamera[sizeof FicheVoie::NomCamera] = {};
    char NomSite[sizeof FicheVoie::NomSite] = {};
    int32_t NumeroCamera = -1, IndexCamera = -1, CleCamera = -1;
};

CameraVoie GardeCameraVoieZero()
{
    // The fields are read in one call under the pane lock, so name and numbers belong to the same
    // camera.
    CameraVoie c;
    SousVerrouVoie(0, [&](FicheVoie& v) {
        std::memcpy(c.NomCamera, v.NomCamera, sizeof c.NomCamera);
        std::memcpy(c.NomSite, v.NomSite, sizeof c.NomSite);
        c.NumeroCamera = v.NumeroCamera;
        c.IndexCamera = v.IndexCamera;
        c.CleCamera = v.CleCamera;
    });
    return c;
}

void RemetCameraVoieZero(const CameraVoie& c)
{
    SousVerrouVoie(0, [&](FicheVoie& v) {
        std::memcpy(v.NomCamera, c.NomCamera, sizeof c.NomCamera);
        std::memcpy(v.NomSite, c.NomSite, sizeof c.NomSite);
        v.NumeroCamera = c.NumeroCamera;
        v.IndexCamera = c.IndexCamera;
        v.CleCamera = c.CleCamera;
    });
}

void MosaiqueUniqueSansRemplissage(TLecteurPrincipale& form)
{
    // The box is unchecked only while the layout is chosen, then gets back the state it had.
    const bool remplissage = form.FlagAutoRemplissage->isChecked();
    form.FlagAutoRemplissage->setChecked(false);
    ChoisitMosaique(MosaiqueUnique, 0, 0);
    form.FlagAutoRemplissage->setChecked(remplissage);
}

void RafraichitVoieZero(TLecteurPrincipale& form)
{
    ReinitialiseVoie(0, true);
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    form.CaseTailleReelle->setChecked(false);
    if (SurfaceMosaique* surface = Surface())
        surface->AjusteTailleVoie(0);
}

// An unknown name gives 0, which is a valid index only when the table is not empty; the caller
// tests NombreCameras first.
int CameraNommee(const std::string& nom)
{
    for (int i = 0; i < NombreCameras; ++i)
        if (nom == TableCameras[i].NomCamera)
            return i;
    return 0;
}

} // namespace

void SautLecturePlaque(TLecteurPrincipale& form, const MomentLecture& m, const std::string& nomCamera)
{
    const CameraVoie camera = GardeCameraVoieZero();
    InitModeMagneto(form);
    MosaiqueUniqueSansRemplissage(form);
    RemetCameraVoieZero(camera);
    RafraichitVoieZero(form);
    if (!m.DateValide())
        return;
    using namespace std::chrono;
    if (form.Commandes)
        form.Commandes->FixeDateMagneto(
            year_month_day{year{m.Annee}, month{static_cast<unsigned>(m.Mois)}, day{static_cast<unsigned>(m.Jour)}});
    // The day goes to the command panel as a date, when there is one, and to the playback position
    // as text: 5 March 2024 becomes "05-03-2024".
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", m.Jour, m.Mois, m.Annee);
    FixeDateMagneto(date);
    if (NombreCameras > 0)
        AffecteCameraVoie(0, CameraNommee(nomCamera));
    AfficheJourneeMagneto(true);
    ChoisitHeure(m.Heure, true, true);
    // ChoisitHeure is given only the hour, so the minute and second are filled in after it.
    ModifiePositionMagneto([&](PositionLecture& p) {
        p.Minute = m.Minute;
        p.Seconde = m.Seconde;
    });
    if (ControleMagneto* controle = ControleMagnetoCourant())
        controle->DemarreLecture();
}

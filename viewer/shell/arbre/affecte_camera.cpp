/*
 * Puts a camera into a pane in two locked steps with a wait between them. The first copies the
 * camera into the record; the pane is then reset and its titles and icons redrawn. The second sets
 * the activity flags according to the mode, after which live mode shows the not-connected picture
 * and playback refreshes the day's recordings.
 */
#include "viewer/shell/arbre/affecte_camera.h"

#include "platform/clock.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/recordings/journee_magneto.h"
#include "viewer/base/etat_lecteur.h"

void AffecteCameraVoie(int voie, int camera, bool selectionArbre)
{
    if (voie < 0 || voie >= NombreVoies || camera < 0 || camera >= NombreCameras)
        return;
    AffecteFicheCameraVoie(voie, TableCameras[camera], selectionArbre);
}

void AffecteFicheCameraVoie(int voie, const FicheCamera& camera, bool selectionArbre)
{
    if (voie < 0 || voie >= NombreVoies)
        return;
    const LiensArbre& liens = Liens();
    const bool toutSon = liens.BoutonToutSon && liens.BoutonToutSon();
    // Copied out under the lock so that the icon callback can run after it is released.
    int32_t emplacement = -1;
    uint8_t sonAutorise = 0;
    SousVerrouVoie(voie, [&](FicheVoie& v) {
        v.AffichePlan = 0;
        CopieCameraVoie(camera, v);
        v.SonActif = v.SonAutorise && toutSon ? 1 : 0;
        emplacement = v.EmplacementAffichage;
        sonAutorise = v.SonAutorise;
    });
    if (liens.IconesSon)
        liens.IconesSon(emplacement + 1, false, sonAutorise != 0);
    ReinitialiseVoie(voie, true);
    // The camera before's picture goes before the new camera's title shows.
    AfficheLogoVoie(voie);
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    // The wait holds no lock, so threads that need this pane's record can go on meanwhile.
    zr8::clock().sleepMs(AttenteAffectationMs);
    // The mode is read once, after the wait, so the flags and the display below agree.
    const uint8_t live = Lecteur().ModeLive.load();
    SousVerrouVoie(voie, [live](FicheVoie& v) {
        v.VoieActive = live;
        v.LectureActive = 0;
    });
    if (live)
        AfficheImageNonConnectee(voie);
    if (selectionArbre && !Bdd().ModeMultiZones && liens.SelectionneRacineCameras)
        liens.SelectionneRacineCameras();
    if (!live)
        AfficheJourneeMagneto(false);
}

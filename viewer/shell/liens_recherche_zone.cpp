/*
 * Links the zone dialog and the "R" button to the zone search of the selected pane. Both ways in
 * go through PrepareRechercheZone, whose depuisRectangle flag picks the title and decides whether
 * a live display changes to playback. The frame drawn with the mouse, held in the window's
 * EtatSouris, is read again at each use, by the search as well as by the zoom.
 */
#include "viewer/shell/liens_recherche_zone.h"

#include "controls/qjv_bouton.h"
#include "platform/texte_formate.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/search/d_recherche_mag_zone.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/rectangle_zone.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/shell/commandes_fenetre.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/langues.h"
#include "viewer/shell/lecteur_principale.h"

namespace {

constexpr int TexteRechercheZone = 200;

// Gives -1 for a selection outside 0 to NombreVoies - 1, so callers test only for a negative
// value.
int VoieSelectionnee()
{
    const int voie = PositionMagneto().VoieSelectionnee;
    return voie >= 0 && voie < NombreVoies ? voie : -1;
}

// The name is copied under the pane's lock, so the caller can use it after the lock is released.
std::string NomCameraVoie(int voie)
{
    std::string nom;
    SousVerrouVoie(voie, [&nom](FicheVoie& f) { nom = f.NomCamera; });
    return nom;
}

} // namespace

bool PrepareRechercheZone(TLecteurPrincipale& form, TDRechercheMagZone& dialogue, bool depuisRectangle)
{
    const int voie = VoieSelectionnee();
    if (voie < 0)
        return false;
    const std::string nom = NomCameraVoie(voie);
    std::string texte;
    // The translated title serves only the button's way in; from the zone dialog, or when text 200
    // cannot be read, the fixed French title is used. The camera name is cut to 20 bytes in both.
    if (!depuisRectangle && TexteLangue(TexteRechercheZone, texte) == 0)
        dialogue.setWindowTitle(Texte(zr8::formatText("%.20s : %.100s", nom.c_str(), texte.c_str())));
    else
        dialogue.setWindowTitle(Texte(zr8::formatText("%.20s : Recherche par zone", nom.c_str())));
    // Looked up before anything touches playback: an unknown camera returns false with the display
    // mode unchanged, though the title has already been set.
    const int camera = CameraParNom(nom);
    if (camera < 0)
        return false;
    if (depuisRectangle && Lecteur().ModeLive.load() != 0)
        PasseEnMagneto(form, false);
    else
        ArreteLecture();
    // The camera is assigned to the pane again after the mode change or the stop, and before the
    // dialog shows.
    AffecteCameraVoie(voie, camera);
    dialogue.show();
    dialogue.raise();
    return true;
}

void ZoomRechercheZone(TLecteurPrincipale& form, TDRectangle& rectangle)
{
    const int voie = VoieSelectionnee();
    // No selected pane or no zoom for the frame leaves both the pane and the zone dialog as they
    // are.
    const auto zoom = ZoomDeLaZone(ZoneDeLaSouris(form.EtatSouris));
    if (voie < 0 || !zoom)
        return;
    // All the zoom fields change under one lock, so code taking the same lock cannot see a
    // half-written zoom.
    SousVerrouVoie(voie, [&zoom](FicheVoie& f) {
        f.ZoomX = zoom->X;
        f.ZoomY = zoom->Y;
        f.ZoomLargeur = zoom->Largeur;
        f.ZoomHauteur = zoom->Hauteur;
        f.ZoomActif = 1;
        f.ZoomApplique = 0;
        f.ZoomManuel = 0;
    });
    // The resize comes after the lock is released and is skipped when there is no surface.
    if (SurfaceMosaique* surface = Surface())
        surface->AjusteTailleVoie(voie);
    rectangle.hide();
}

void LieRechercheZone(TLecteurPrincipale& form, TDRectangle& rectangle, TDRechercheMagZone& dialogue)
{
    dialogue.Zone = [&form] { return ZoneDeLaSouris(form.EtatSouris); };
    rectangle.OnZoom = [&form, &rectangle] { ZoomRechercheZone(form, rectangle); };
    rectangle.OnRecherche = [&form, &rectangle, &dialogue] {
        // The zone dialog is hidden whether or not the search could be prepared.
        PrepareRechercheZone(form, dialogue, true);
        rectangle.hide();
    };
    if (!form.BoutonRechercheZones)
        return;
    if (form.BoutonRechercheZones->Caption().isEmpty())
        form.BoutonRechercheZones->SetCaption("R");
    form.BoutonRechercheZones->setToolTip("Recherche par zones");
    form.BoutonRechercheZones->OnClick = [&form, &dialogue](QObject*) {
        // Until a frame is finished the button does nothing, not even hide an open search.
        if (!form.EtatSouris.CadreZoneTermine)
            return;
        if (dialogue.isVisible())
            dialogue.hide();
        else
            PrepareRechercheZone(form, dialogue, false);
    };
}

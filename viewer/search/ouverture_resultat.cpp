/*
 * Carries a parsed hit into the main window's playback. The camera name becomes a table index, the
 * entry is copied into pane 0, the pane is reset, and the date, the hour and then the minute and
 * second are placed before playback starts. Each step relies on the one before, so the order
 * matters. The main window's callbacks and the last hit are held in function-local statics shared
 * by all callers.
 */
#include "viewer/search/ouverture_resultat.h"

#include <cstring>

#include "platform/clock.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/sections_critiques.h"

namespace {

void ChoisitMosaiqueSansRemplissage(int code)
{
    // Automatic filling is switched off around the mosaic choice and put back to its former value,
    // so the choice does not fill panes by itself before pane 0 receives the hit's camera.
    SurfaceMosaique* surface = Surface();
    const bool auto_ = surface && surface->AutoRemplissage();
    if (surface)
        surface->FixeAutoRemplissage(false);
    if (LiensOuvertureResultat().ChoisitMosaique)
        LiensOuvertureResultat().ChoisitMosaique(code);
    if (surface)
        surface->FixeAutoRemplissage(auto_);
}

void IconesSonVoieZero()
{
    // The values are copied under the lock and the callback is called after its release. The -1
    // remains when the lock is not obtained, and then no icon is changed.
    int32_t emplacement = -1;
    uint8_t son = 0;
    if (EntreSectionCritiqueUnitaire(0) == 0) {
        emplacement = TableVoies[0].EmplacementAffichage;
        son = TableVoies[0].SonAutorise;
        QuitteSectionCritiqueUnitaire(0);
    }
    const LiensArbre& liens = Liens();
    // The callback counts places from 1: place 0 is passed as 1.
    if (liens.IconesSon && emplacement >= 0)
        liens.IconesSon(emplacement + 1, false, son != 0);
}

void PlaceCamera()
{
    IconesSonVoieZero();
    ReinitialiseVoie(0, true);
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    if (LiensOuvertureResultat().DecocheTailleReelle)
        LiensOuvertureResultat().DecocheTailleReelle();
    if (SurfaceMosaique* surface = Surface())
        surface->AjusteTailleVoie(0);
    if (LiensOuvertureResultat().FenetresDonnees)
        LiensOuvertureResultat().FenetresDonnees(0);
}

void PlaceDate(const LigneResultat& l, bool premiereHeure)
{
    // "07/03/2024" gives day 7, month 3 and year 2024.
    const int jour = NombreA(l.Date, 0, 2), mois = NombreA(l.Date, 3, 2), annee = NombreA(l.Date, 6, 4);
    const std::chrono::year_month_day date{std::chrono::year{annee}, std::chrono::month{static_cast<unsigned>(mois)},
                                           std::chrono::day{static_cast<unsigned>(jour)}};
    // The picker receives real calendar dates only; 31/02 is kept from it.
    if (LiensOuvertureResultat().FixeDateMagneto && date.ok())
        LiensOuvertureResultat().FixeDateMagneto(date);
    // This is the free function of the playback position, not the callback of the same name above.
    FixeDateMagneto(DateDossier(l));
    AfficheJourneeMagneto(premiereHeure);
}

void PlaceHeure(const LigneResultat& l, const ChoixOuverture& choix)
{
    // Comes before the minute and second, since choosing the hour may reset both and would wipe
    // them.
    ChoisitHeure(NombreA(l.Heure, 0, 2), true, choix.RazHeure);
    const int minute = NombreA(l.Heure, 3, 2);
    // With Seconde::Aucune the second stays as the hour choice left it.
    ModifiePositionMagneto([&](PositionLecture& p) {
        p.Minute = minute;
        if (choix.SourceSeconde == ChoixOuverture::Seconde::Ligne)
            p.Seconde = NombreA(l.Heure, 6, 2);
        else if (choix.SourceSeconde == ChoixOuverture::Seconde::Valeur)
            p.Seconde = choix.ValeurSeconde;
    });
}

} // namespace

LiensOuverture& LiensOuvertureResultat()
{
    static LiensOuverture liens;
    return liens;
}

ResultatCourant& ResultatAffiche()
{
    static ResultatCourant resultat;
    return resultat;
}

int CameraParNom(const std::string& nom)
{
    for (int i = 0; i < NombreCameras; ++i)
        if (nom == TableCameras[i].NomCamera)
            return i;
    return -1;
}

bool CopieCameraVoieZero(int camera)
{
    if (EntreSectionCritiqueUnitaire(0) != 0)
        return false;
    CopieCameraVoie(TableCameras[camera], TableVoies[0]);
    // Cleared after the copy, so the pane ends up silent whatever the table entry brought.
    TableVoies[0].SonActif = 0;
    QuitteSectionCritiqueUnitaire(0);
    return true;
}

bool MontreCameraVoieZero(int camera)
{
    ChoisitMosaiqueSansRemplissage(5);
    if (!CopieCameraVoieZero(camera))
        return false;
    IconesSonVoieZero();
    return true;
}

bool OuvreResultat(const std::string& texte, const ChoixOuverture& choix)
{
    const auto ligne = AnalyseLigneResultat(texte);
    if (!ligne)
        return false;
    return OuvreLigne(*ligne, choix);
}

bool OuvreLigne(const LigneResultat& ligne, const ChoixOuverture& choix)
{
    // Recorded before the camera is looked up, so a hit with an unknown camera still becomes the
    // current one.
    ResultatAffiche() = {true, ligne};
    const int camera = CameraParNom(ligne.Camera);
    if (camera < 0)
        return false;
    ChoisitMosaiqueSansRemplissage(choix.Mosaique);
    // The mosaic has already been chosen when this fails, but date and hour are untouched.
    if (!CopieCameraVoieZero(camera))
        return false;
    if (choix.AttenteAvantRazMs > 0)
        zr8::clock().sleepMs(choix.AttenteAvantRazMs);
    // The reset of pane 0 happens in here, so date and hour are placed after it.
    PlaceCamera();
    PlaceDate(ligne, choix.PremiereHeure);
    PlaceHeure(ligne, choix);
    if (choix.Demarre)
        if (ControleMagneto* controle = ControleMagnetoCourant())
            controle->DemarreLecture();
    return true;
}

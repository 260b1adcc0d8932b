/*
 * Replays OMC tickets on a thread: the family gets the data folder and settings but no pane
 * number, which goes to RejeuMinute alone.
 */
#include "viewer/shell/lecture/th_magneto_caisse_omc.h"

#include "viewer/shell/donnees/rejeu_omc.h"
#include "viewer/base/etat_visualisateur.h"

ThMagnetoCaisseOMC::ThMagnetoCaisseOMC(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoCaisseOMC::~ThMagnetoCaisseOMC() { Arrete(); }

void ThMagnetoCaisseOMC::Execute()
{
    const ReglagesOMC& reglages = ReglagesOMCVisu();
    FamilleOMC famille(Visu().Dossiers.DossierDonnees, reglages.Diffuse, reglages.Tirage);
    // The lambda hands this thread's stop request to the replay.
    RejeuMinute(Voie, famille, [this] { return ArretDemande(); }, reglages.Rejeu).Execute();
}

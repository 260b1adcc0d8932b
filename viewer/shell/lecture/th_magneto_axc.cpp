/*
 * Replays one pane's keypad events on a thread: Execute assembles the event family and leaves the
 * work to RejeuMinute.
 */
#include "viewer/shell/lecture/th_magneto_axc.h"

#include "viewer/shell/donnees/rejeu_claviers.h"
#include "viewer/base/etat_visualisateur.h"

// Voie is initialised before Demarre runs, so Execute can rely on it.
ThMagnetoAXC::ThMagnetoAXC(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoAXC::~ThMagnetoAXC() { Arrete(); }

void ThMagnetoAXC::Execute()
{
    const ReglagesClaviers& reglages = ReglagesClaviersVisu();
    FamilleClaviers famille(Voie, Visu().Dossiers.DossierDonnees, reglages.Diffuse);
    RejeuMinute(Voie, famille, [this] { return ArretDemande(); }, reglages.Rejeu).Execute();
}

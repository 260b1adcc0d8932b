/*
 * Replays a pane's measures on a thread, with the family built from the pane, the data folder and
 * the measures settings.
 */
#include "viewer/shell/lecture/th_magneto_mesures.h"

#include "viewer/shell/donnees/rejeu_mesures.h"
#include "viewer/base/etat_visualisateur.h"

ThMagnetoMesures::ThMagnetoMesures(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoMesures::~ThMagnetoMesures() { Arrete(); }

void ThMagnetoMesures::Execute()
{
    const ReglagesMesures& reglages = ReglagesMesuresVisu();
    FamilleMesures famille(Voie, Visu().Dossiers.DossierDonnees, reglages.Diffuse);
    // famille is a local declared before the replay object, so it outlives it.
    RejeuMinute(Voie, famille, [this] { return ArretDemande(); }, reglages.Rejeu).Execute();
}

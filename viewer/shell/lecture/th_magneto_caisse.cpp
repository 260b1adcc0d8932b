/*
 * Replays a pane's tickets on a thread, with the Leo setting passed into the family that
 * RejeuMinute works through.
 */
#include "viewer/shell/lecture/th_magneto_caisse.h"

#include "viewer/shell/donnees/rejeu_caisses.h"
#include "viewer/base/etat_visualisateur.h"

ThMagnetoCaisse::ThMagnetoCaisse(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
// Arrete is called here because Voie and this Execute are already gone when the base destructor
// runs.
ThMagnetoCaisse::~ThMagnetoCaisse() { Arrete(); }

void ThMagnetoCaisse::Execute()
{
    const ReglagesCaisses& reglages = ReglagesCaissesVisu();
    FamilleCaisses famille(Voie, reglages.Leo, Visu().Dossiers.DossierDonnees, reglages.Diffuse);
    RejeuMinute(Voie, famille, [this] { return ArretDemande(); }, reglages.Rejeu).Execute();
}

/*
 * Checks the user's rights, journals the action, then runs the look dialog and redresses the main
 * window if a look was applied.
 */
#include "viewer/shell/annexes/relooking.h"

#include "viewer/shell/annexes/d_skins.h"
#include "viewer/base/droits_visu.h"
#include "viewer/panes/habillage_lecteur.h"
#include "libs/store/historique.h"

void Relooking1Click(QWidget& form)
{
    const DroitsVisu& droits = Droits();
    if (!DansPlageHoraire() || droits.AccesLibre || !droits.FicheUtilisateur.DroitAdministrer())
        return;
    EcritHistorique("Modification de l'aspect du visualisateur", 'V', UtilisateurCourant(), 0, "", "");
    TDSkins dialogue(&form);
    // An executor that is set replaces exec(). ApparenceAppliquee is read as soon as it returns.
    if (const auto& executeur = ServicesAspect().Executeur)
        executeur(dialogue);
    else
        dialogue.exec();
    if (dialogue.ApparenceAppliquee == 1)
        ApplyLook(form);
}

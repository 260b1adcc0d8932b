// The deferred folder actions of the program: its data folder and the folders of its cameras.
#include "libs/store/actions_differees.h"

#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// Gathers the folders that the copy filter protects from removal. The list is rebuilt from the
// camera table at each call, so a load or a save filters against the table as it stands then.
std::vector<std::string> dossiersCameras()
{
    std::vector<std::string> dossiers;
    const TablesParametres& t = Tables();
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbCameras, t.ParametresCameras.size()); ++i)
        dossiers.push_back(t.ParametresCameras[i].DossierStockage());
    return dossiers;
}

} // namespace

bool AjouteActionDifferee(const std::string& ligne) { return actions_differees::Ajoute(RepertoireParametres(), ligne); }

bool SupprimeActionsDifferees() { return actions_differees::Supprime(RepertoireParametres()); }

// The camera table must already be filled, since an empty one protects no folder.
bool ChargeActionsDifferees() { return actions_differees::Charge(RepertoireParametres(), dossiersCameras()); }

bool SauveActionsDifferees() { return actions_differees::Sauve(RepertoireParametres(), dossiersCameras()); }

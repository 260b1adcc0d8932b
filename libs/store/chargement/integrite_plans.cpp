// Integrity check of a plan: its camera icons, command icons (device outputs) and state icons
// (device inputs) lose their missing references, move up to fill the gaps and are counted again.
#include "libs/store/chargement/integrite.h"
#include "libs/store/chargement/listes_enregistrement.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

using P = ParametresPlan;
using NombrePeripherique = int32_t (ParametresPeripherique::*)() const;

// Clears icon i and decrements the icon count: one repair.
int effaceIcone(zr8::ListeEnregistrement& icones, std::size_t i)
{
    icones.efface(i);
    icones.decrementeCompte();
    return 1;
}

int verifieIconesCameras(zr8::ListeEnregistrement icones)
{
    int reparations = 0;
    for (std::size_t i = 0; i < icones.capacite(); ++i) {
        if (IdManquant(icones.entier(i, P::IconeEnregistreur), ChercheEnregistreur))
            reparations += effaceIcone(icones, i);
        if (IdManquant(icones.entier(i, P::IconeId), ChercheCamera))
            reparations += effaceIcone(icones, i);
    }
    CompacteEtCompte(
        icones,
        [&](std::size_t i) { return icones.entier(i, P::IconeId) == 0 && icones.entier(i, P::IconeEnregistreur) == 0; },
        [&](std::size_t i) { return icones.entier(i, P::IconeId) > 0; });
    return reparations;
}

// Command and state icons: the device must exist and have the output or input of the icon.
int verifieIconesPeripheriques(zr8::ListeEnregistrement icones, NombrePeripherique nombre)
{
    int reparations = 0;
    for (std::size_t i = 0; i < icones.capacite(); ++i) {
        const int32_t id = icones.entier(i, P::IconeId);
        if (id <= 0)
            continue;
        const int32_t index = CherchePeripherique(id);
        if (index < 0 ||
            icones.entier(i, P::IconeNumero) > (Tables().ParametresPeripheriques[std::size_t(index)].*nombre)())
            reparations += effaceIcone(icones, i);
    }
    auto utilisee = [&](std::size_t i) { return icones.entier(i, P::IconeId) > 0; };
    CompacteEtCompte(icones, [&](std::size_t i) { return !utilisee(i); }, utilisee);
    return reparations;
}

} // namespace

namespace integrite {

int VerifiePlan(ParametresPlan& r)
{
    return verifieIconesCameras(r.IconesCameras()) +
           verifieIconesPeripheriques(r.IconesCommandes(), &ParametresPeripherique::NbSorties) +
           verifieIconesPeripheriques(r.IconesEtats(), &ParametresPeripherique::NbEntrees);
}

} // namespace integrite

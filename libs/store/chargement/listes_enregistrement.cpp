/*
 * Finds references to missing records and closes the gaps they leave in fixed-capacity lists.
 * IdManquant decides on one id, RetireEntrees removes entries by a predicate, and CompacteEtCompte
 * moves used entries forward and rebuilds the count.
 */
#include "libs/store/chargement/listes_enregistrement.h"

#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/tables/recherche.h"

bool IdManquant(int32_t id, int32_t (*cherche)(int32_t))
{
    if (id <= 0 || cherche(id) >= 0)
        return false;
    // The lookup function itself tells which kind of id this is: only ids tested with
    // ChercheCamera are noted.
    if (cherche == ChercheCamera)
        Chargement().CamerasAbsentes.insert(id);
    return true;
}

int RetireEntrees(zr8::ListeEnregistrement& liste, const std::function<bool(std::size_t)>& manquante)
{
    int retraits = 0;
    const std::size_t n = liste.capacite();
    // Position j is examined again after each removal; it can take at most the n - j entries
    // that follow, which bounds the run whatever the predicate.
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t essais = 0; essais < n - j && manquante(j); ++essais) {
            liste.retire(j);
            liste.decrementeCompte();
            ++retraits;
        }
    }
    return retraits;
}

void CompacteEtCompte(zr8::ListeEnregistrement& liste, const std::function<bool(std::size_t)>& vide,
                      const std::function<bool(std::size_t)>& utilisee)
{
    const std::size_t n = liste.capacite();
    auto utiliseeApres = [&](std::size_t p) {
        for (std::size_t k = p + 1; k < n; ++k)
            if (utilisee(k))
                return true;
        return false;
    };
    // With ids 0, 7, 0, 9, 0 the first pass gives 7, 0, 9 and the second 7, 9, for a count of 2.
    // Without the test for a later used entry, an empty tail would be shifted for nothing.
    for (std::size_t p = 0; p < n; ++p)
        for (std::size_t essais = 0; essais < n - p && vide(p) && utiliseeApres(p); ++essais)
            liste.retire(p);
    int32_t compte = 0;
    for (std::size_t p = 0; p < n; ++p)
        if (utilisee(p))
            ++compte;
    // Replaces the stored count, whatever decrements the caller made before. An entry that is
    // neither empty nor used keeps its place but is not counted.
    liste.fixeCompte(compte);
}

/*
 * Edits a fixed-capacity list directly in the bytes of a record. The constructor checks the list's
 * bounds against the record, and entree() checks each index, so reads and moves stay inside the
 * list. RetireEntrees and CompacteEtCompte work through these operations: the first lowers the
 * count at each removal, the second rewrites it at the end. The object keeps a pointer to the
 * record's bytes, so the record must outlive it.
 */
#include "zozivezo/store/chargement/listes_enregistrement.h"

#include <cstring>

#include "zozivezo/store/enregistrements/octets.h"

ListeEnregistrement::ListeEnregistrement(uint8_t* enregistrement, std::size_t tailleEnregistrement,
                                         const champs::Liste& liste)
    : octets_(enregistrement), liste_(liste)
{
    const std::size_t fin = liste.offset + liste.tailleEntree * liste.capacite;
    // An entry needs at least 4 bytes for its int32 id. Twenty recipients of 4 bytes at 1,931 end
    // at 2,011, well inside a record of 7,331.
    if (liste.tailleEntree < 4 || fin > tailleEnregistrement || liste.offsetCompte + 4 > tailleEnregistrement)
        zr8::horsLimitesEnregistrement(liste.offset, fin - liste.offset, tailleEnregistrement);
}

uint8_t* ListeEnregistrement::entree(std::size_t i) const
{
    if (i >= liste_.capacite)
        zr8::horsLimitesEnregistrement(i, 1, liste_.capacite);
    return octets_ + liste_.offset + i * liste_.tailleEntree;
}

int32_t ListeEnregistrement::entier(std::size_t i, std::size_t decalage) const
{
    if (decalage + 4 > liste_.tailleEntree)
        zr8::horsLimitesEnregistrement(decalage, 4, liste_.tailleEntree);
    return zr8::lisEntier32(entree(i) + decalage);
}

void ListeEnregistrement::efface(std::size_t i) { std::memset(entree(i), 0, liste_.tailleEntree); }

void ListeEnregistrement::retire(std::size_t i)
{
    uint8_t* debut = entree(i);
    // With capacity 10 and i = 7, the two entries 8 and 9 move up. Source and destination overlap,
    // hence memmove; for the last entry the length is 0.
    std::memmove(debut, debut + liste_.tailleEntree, (liste_.capacite - 1 - i) * liste_.tailleEntree);
    efface(liste_.capacite - 1);
}

void ListeEnregistrement::decrementeCompte()
{
    if (liste_.offsetCompte == 0)
        return;
    const int32_t compte = zr8::lisEntier32(octets_ + liste_.offsetCompte);
    if (compte > 0)
        fixeCompte(compte - 1);
}

void ListeEnregistrement::fixeCompte(int32_t compte)
{
    if (liste_.offsetCompte != 0)
        zr8::ecritEntier32(octets_ + liste_.offsetCompte, compte);
}

bool IdManquant(int32_t id, int32_t (*cherche)(int32_t)) { return id > 0 && cherche(id) < 0; }

int RetireEntrees(ListeEnregistrement& liste, const std::function<bool(std::size_t)>& manquante)
{
    int retraits = 0;
    const std::size_t n = liste.capacite();
    // Position j is examined again after each removal; it can take at most the n - j entries
    // that follow, which bounds the run whatever the predicate.
    for (std::size_t j = 0; j < n; ++j) {
        // With ids 5, 9, 7 where 5 and 9 are missing, position 0 is emptied twice before j
        // advances; advancing after the first removal would skip 9.
        for (std::size_t essais = 0; essais < n - j && manquante(j); ++essais) {
            liste.retire(j);
            liste.decrementeCompte();
            ++retraits;
        }
    }
    return retraits;
}

void CompacteEtCompte(ListeEnregistrement& liste, const std::function<bool(std::size_t)>& vide,
                      const std::function<bool(std::size_t)>& utilisee)
{
    const std::size_t n = liste.capacite();
    auto utiliseeApres = [&](std::size_t p) {
        for (std::size_t k = p + 1; k < n; ++k)
            if (utilisee(k))
                return true;
        return false;
    };
    // The look ahead stops the shifting once only unused entries follow, as moving those up would
    // change nothing useful.
    for (std::size_t p = 0; p < n; ++p)
        for (std::size_t essais = 0; essais < n - p && vide(p) && utiliseeApres(p); ++essais)
            liste.retire(p);
    // retire() leaves the count alone, so it is recomputed here from the entries themselves.
    int32_t compte = 0;
    for (std::size_t p = 0; p < n; ++p)
        if (utilisee(p))
            ++compte;
    liste.fixeCompte(compte);
}

/*
 * Edits a fixed-size copy of a record's list, apart from the record itself. Charge fills the copy,
 * Ajoute and Retire change it, Differe compares it with the record and Ecrit stores it. The count
 * of used places is not kept here: the caller owns it, Ajoute raises it, and after Retire the
 * caller must bring it up to date.
 */
#include "zozivezo/pages/alarms/liste_travail.h"

#include <algorithm>

void ListeTravail::Charge(const zr8::ListeEnregistrementConst& liste)
{
    for (std::size_t i = 0; i < entrees_.size(); ++i)
        entrees_[i] = {liste.entier(i), paires_ ? liste.entier(i, 4) : 0};
}

bool ListeTravail::Differe(const zr8::ListeEnregistrementConst& liste) const
{
    for (std::size_t i = 0; i < entrees_.size(); ++i)
        if (entrees_[i] != EntreeListe{liste.entier(i), paires_ ? liste.entier(i, 4) : 0})
            return true;
    return false;
}

void ListeTravail::Ecrit(zr8::ListeEnregistrement liste, int32_t compte) const
{
    for (std::size_t i = 0; i < entrees_.size(); ++i) {
        liste.fixeEntier(i, 0, entrees_[i].Id);
        if (paires_)
            liste.fixeEntier(i, 4, entrees_[i].Numero);
    }
    liste.fixeCompte(compte);
}

std::vector<EntreeListe> ListeTravail::Lignes(const std::function<bool(int32_t id)>& existe) const
{
    std::vector<EntreeListe> lignes;
    for (const EntreeListe& e : entrees_)
        if (e.Id > 0 && existe(e.Id))
            lignes.push_back(e);
    return lignes;
}

ResultatAjout ListeTravail::Ajoute(const EntreeListe& e, int& compte)
{
    // With a limit of 10, a count of 9 still adds and becomes 10, and the next call gives Limite,
    // even for a duplicate, as this test comes first.
    if (compte > limite_ - 1)
        return ResultatAjout::Limite;
    if (std::find(entrees_.begin(), entrees_.end(), e) != entrees_.end())
        return ResultatAjout::Doublon;
    if (compte < 0 || std::size_t(compte) >= entrees_.size())
        return ResultatAjout::Limite;
    entrees_[std::size_t(compte++)] = e;
    return ResultatAjout::Ajoute;
}

bool ListeTravail::Retire(int ligne)
{
    if (ligne < 1 || std::size_t(ligne) > entrees_.size())
        return false;
    // Removing row 2 from 5, 7, 9, 0 gives 5, 9, 0, 0; for the last row nothing moves and it is
    // only emptied.
    std::move(entrees_.begin() + ligne, entrees_.end(), entrees_.begin() + (ligne - 1));
    entrees_.back() = {};
    return true;
}

void ListeTravail::Vide() { std::fill(entrees_.begin(), entrees_.end(), EntreeListe{}); }

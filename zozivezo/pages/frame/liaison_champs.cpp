/*
 * Moves single fields between a record's raw bytes and ValeurChamp, choosing the conversion by the
 * field's genre. Reading and writing both check the field's bounds first; comparison goes through
 * the read, and champsDifferents applies it to a whole table. Numbers are narrowed the same way
 * when written and when compared, so a value counts as different only if saving it would change
 * the stored number.
 */
#include "zozivezo/pages/frame/liaison_champs.h"

#include <algorithm>
#include <stdexcept>

#include "platform/casefold.h"

namespace zr8 {

namespace {

void verifieChamp(std::size_t taille, const ChampLie& champ)
{
    // The offset is tested first so that the unsigned subtraction cannot wrap, as a sum of the two
    // could. With taille 100, offset 98 and largeur 4, only 2 bytes remain and the field is
    // refused.
    if (champ.offset > taille || champ.largeur > taille - champ.offset)
        horsLimitesEnregistrement(champ.offset, champ.largeur, taille);
}

} // namespace

ValeurChamp lisChamp(const uint8_t* enregistrement, std::size_t taille, const ChampLie& champ, Chargement chargement)
{
    verifieChamp(taille, champ);
    const uint8_t* p = enregistrement + champ.offset;
    ValeurChamp v;
    switch (champ.genre) {
    case GenreChamp::Texte:
        v.texte = std::string(vueTexte(p, champ.largeur));
        if (chargement == Chargement::Minuscules)
            v.texte = foldCase(v.texte);
        break;
    case GenreChamp::Entier:
        v.nombre = lisEntier32(p);
        break;
    case GenreChamp::Entier16:
        v.nombre = lisEntier16(p);
        break;
    case GenreChamp::Octet:
        v.nombre = *p;
        break;
    }
    return v;
}

void ecritChamp(uint8_t* enregistrement, std::size_t taille, const ChampLie& champ, const ValeurChamp& valeur,
                std::size_t longueurMax)
{
    verifieChamp(taille, champ);
    uint8_t* p = enregistrement + champ.offset;
    switch (champ.genre) {
    case GenreChamp::Texte:
        // The extra 1 is room for the NUL: longueurMax 200 in a 256-byte field gives a capacity of
        // 201.
        ecritTexte(p, longueurMax > 0 ? std::min(champ.largeur, longueurMax + 1) : champ.largeur, valeur.texte);
        break;
    case GenreChamp::Entier:
        // The low 32 bits, as an int32 assignment keeps them.
        ecritEntier32(p, int32_t(uint32_t(uint64_t(valeur.nombre))));
        break;
    case GenreChamp::Entier16:
        ecritEntier16(p, int16_t(uint16_t(uint64_t(valeur.nombre))));
        break;
    // A control with no selection reports -1, which a byte field stores as 255.
    case GenreChamp::Octet:
        *p = uint8_t(uint64_t(valeur.nombre));
        break;
    }
}

bool egalChamp(const uint8_t* enregistrement, std::size_t taille, const ChampLie& champ, const ValeurChamp& valeur,
               Comparaison comparaison, Chargement chargement)
{
    const ValeurChamp stocke = lisChamp(enregistrement, taille, champ, chargement);
    if (champ.genre == GenreChamp::Entier)
        return stocke.nombre == int32_t(uint32_t(uint64_t(valeur.nombre)));
    // Narrowed as ecritChamp does: 65537 would be stored as 1, so it equals a stored 1.
    if (champ.genre == GenreChamp::Entier16)
        return stocke.nombre == int16_t(uint16_t(uint64_t(valeur.nombre)));
    if (champ.genre == GenreChamp::Octet)
        return stocke.nombre == uint8_t(uint64_t(valeur.nombre));
    // Only texts get this far; the three numeric kinds have returned.
    if (comparaison == Comparaison::SansCasse)
        return equalsNoCase(stocke.texte, valeur.texte);
    return stocke.texte == valeur.texte;
}

std::vector<std::size_t> champsDifferents(const uint8_t* enregistrement, std::size_t taille,
                                          const std::vector<LiaisonChamp>& liaisons,
                                          const std::vector<ValeurChamp>& valeurs)
{
    // Bindings and values are paired by position, so unequal lengths are refused before any
    // indexing.
    if (valeurs.size() != liaisons.size())
        throw std::invalid_argument("champsDifferents: one value per binding");
    std::vector<std::size_t> differents;
    for (std::size_t i = 0; i < liaisons.size(); ++i)
        if (!egalChamp(enregistrement, taille, liaisons[i].champ, valeurs[i], liaisons[i].comparaison,
                       liaisons[i].chargement))
            differents.push_back(i);
    return differents;
}

} // namespace zr8

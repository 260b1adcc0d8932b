#pragma once
// Lists inside a record: a fixed number of fixed-size entries (most start with an int32 id) and,
// in most records, an int32 count of the list. A record type names each of its lists with
// ZR8_LISTE; generic code (removals, compactions, lookups) works on the list through a VueListe.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "libs/store/enregistrements/champs.h"

namespace zr8 {

// Where a list lives in its record.
struct Liste {
    std::size_t offset;       // first entry
    std::size_t tailleEntree; // bytes per entry
    std::size_t capacite;     // entries
    std::size_t offsetCompte; // int32 count of the list, 0 when the record keeps none
};

// The entries of a list, on the record's bytes in place: read only when Octet is const.
template <class Octet> class VueListe {
    static constexpr bool Modifiable = !std::is_const_v<Octet>;

public:
    // Throws std::out_of_range when the list does not lie inside the record.
    VueListe(Octet* enregistrement, std::size_t tailleEnregistrement, const Liste& liste)
        : octets_(enregistrement), liste_(liste)
    {
        const std::size_t fin = liste.offset + liste.tailleEntree * liste.capacite;
        if (liste.tailleEntree < 4 || fin > tailleEnregistrement || liste.offsetCompte + 4 > tailleEnregistrement)
            horsLimitesEnregistrement(liste.offset, fin - liste.offset, tailleEnregistrement);
    }

    std::size_t capacite() const { return liste_.capacite; }
    // The int32 or the byte at `decalage` in entry i (decalage 0: the entry's id).
    int32_t entier(std::size_t i, std::size_t decalage = 0) const { return lisEntier32(champ(i, decalage, 4)); }
    uint8_t octet(std::size_t i, std::size_t decalage) const { return *champ(i, decalage, 1); }
    // The count as stored (0 when the record keeps none), and as a number of entries: 0 to the capacity.
    int32_t compte() const { return liste_.offsetCompte == 0 ? 0 : lisEntier32(octets_ + liste_.offsetCompte); }
    std::size_t nbEntrees() const
    {
        const int32_t n = compte();
        return n <= 0 ? 0 : std::min(std::size_t(n), liste_.capacite);
    }

    void fixeEntier(std::size_t i, std::size_t decalage, int32_t v) requires Modifiable
    {
        ecritEntier32(champ(i, decalage, 4), v);
    }
    void fixeOctet(std::size_t i, std::size_t decalage, uint8_t v) requires Modifiable { *champ(i, decalage, 1) = v; }
    // Entry i becomes zero bytes.
    void efface(std::size_t i) requires Modifiable { std::memset(entree(i), 0, liste_.tailleEntree); }
    // Entries after i move up one place; the last becomes zero bytes.
    void retire(std::size_t i) requires Modifiable
    {
        Octet* debut = entree(i);
        std::memmove(debut, debut + liste_.tailleEntree, (liste_.capacite - 1 - i) * liste_.tailleEntree);
        efface(liste_.capacite - 1);
    }
    // The count is decremented, not below 0 (nothing when the record keeps none).
    void decrementeCompte() requires Modifiable
    {
        const int32_t n = compte();
        if (n > 0)
            fixeCompte(n - 1);
    }
    void fixeCompte(int32_t n) requires Modifiable
    {
        if (liste_.offsetCompte != 0)
            ecritEntier32(octets_ + liste_.offsetCompte, n);
    }

private:
    Octet* entree(std::size_t i) const
    {
        if (i >= liste_.capacite)
            horsLimitesEnregistrement(i, 1, liste_.capacite);
        return octets_ + liste_.offset + i * liste_.tailleEntree;
    }
    Octet* champ(std::size_t i, std::size_t decalage, std::size_t largeur) const
    {
        if (decalage > liste_.tailleEntree || largeur > liste_.tailleEntree - decalage)
            horsLimitesEnregistrement(decalage, largeur, liste_.tailleEntree);
        return entree(i) + decalage;
    }

    Octet* octets_;
    Liste liste_;
};

template <class Octet> VueListe<Octet> vueListe(Octet* octets, std::size_t taille, const Liste& liste)
{
    return VueListe<Octet>(octets, taille, liste);
}

using ListeEnregistrement = VueListe<uint8_t>;
using ListeEnregistrementConst = VueListe<const uint8_t>;

} // namespace zr8

// A list of the record: its descriptor Champ<Nom> and Nom(), the list on the record's bytes.
#define ZR8_LISTE(Nom, Offset, TailleEntree, Capacite, OffsetCompte)                                \
    static constexpr ::zr8::Liste Champ##Nom{Offset, TailleEntree, Capacite, OffsetCompte};          \
    auto Nom() { return ::zr8::vueListe(this->octets(), this->Taille, Champ##Nom); }                 \
    auto Nom() const { return ::zr8::vueListe(this->octets(), this->Taille, Champ##Nom); }

#pragma once
// A list of fixed-size entries inside a record (see champs::Liste), worked on in place: the
// removals and compactions of the integrity run.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "zozivezo/store/champs_supplementaires.h"

class ListeEnregistrement {
public:
    // Throws std::out_of_range when the list does not lie inside the record.
    ListeEnregistrement(uint8_t* enregistrement, std::size_t tailleEnregistrement, const champs::Liste& liste);
    template <class R>
    ListeEnregistrement(R& r, const champs::Liste& liste) : ListeEnregistrement(r.octets(), R::Taille, liste)
    {
    }

    std::size_t capacite() const { return liste_.capacite; }
    // The int32 at `decalage` in entry i (0: the entry's id).
    int32_t entier(std::size_t i, std::size_t decalage = 0) const;
    // Entry i becomes zero bytes.
    void efface(std::size_t i);
    // Entries after i move up one place; the last becomes zero bytes.
    void retire(std::size_t i);
    // The count is decremented, not below 0 (nothing when the record keeps none).
    void decrementeCompte();
    void fixeCompte(int32_t compte);

private:
    uint8_t* entree(std::size_t i) const;
    uint8_t* octets_;
    champs::Liste liste_;
};

// True when the id names a record that the lookup does not find; 0 or less names none.
bool IdManquant(int32_t id, int32_t (*cherche)(int32_t));

// Removes every entry for which `manquante` holds: later entries move up, the count is
// decremented, and the same position is examined again. Returns the number of removals.
int RetireEntrees(ListeEnregistrement& liste, const std::function<bool(std::size_t)>& manquante);

// While entry p is empty and a later entry is used, the entries after p move up one place;
// then the count becomes the number of used entries.
void CompacteEtCompte(ListeEnregistrement& liste, const std::function<bool(std::size_t)>& vide,
                      const std::function<bool(std::size_t)>& utilisee);

#pragma once
// A working copy of one list of an alarm rule (cameras, device inputs or recipients), as the
// rule page edits it: every entry of the record's list, an id and, for the inputs, the input
// number. The page appends at the first free place (its row count), removes by moving the
// later entries up, and writes the whole copy back with the count of its rows.
#include <cstdint>
#include <functional>
#include <vector>

#include "libs/store/enregistrements/liste.h"

struct EntreeListe {
    int32_t Id = 0;
    int32_t Numero = 0; // the input number of a (device, input) pair; 0 otherwise
    bool operator==(const EntreeListe&) const = default;
};

enum class ResultatAjout { Ajoute, Doublon, Limite };

class ListeTravail {
public:
    // `capacite` entries (the record's), of which the picker adds at most `limiteAjout`;
    // `paires`: each entry holds an input number after its id.
    ListeTravail(std::size_t capacite, int limiteAjout, bool paires)
        : entrees_(capacite), limite_(limiteAjout), paires_(paires)
    {
    }

    const std::vector<EntreeListe>& Entrees() const { return entrees_; }
    std::size_t Capacite() const { return entrees_.size(); }

    // Every entry of the record's list (its count is not read).
    void Charge(const zr8::ListeEnregistrementConst& liste);
    // True when one entry differs from the record's at its place.
    bool Differe(const zr8::ListeEnregistrementConst& liste) const;
    // Every entry into the record, and `compte` as its count.
    void Ecrit(zr8::ListeEnregistrement liste, int32_t compte) const;

    // The entries whose id names an existing object, in order: the rows of the page's grid.
    std::vector<EntreeListe> Lignes(const std::function<bool(int32_t id)>& existe) const;
    // Appends `e` after the `compte` rows: Limite when compte already reached the limit less one
    // (the caller stops taking), Doublon when the same entry is in the list.
    ResultatAjout Ajoute(const EntreeListe& e, int& compte);
    // Row `ligne` (from 1) removed: the later entries move up one place and the last becomes
    // empty. False for a row outside the list.
    bool Retire(int ligne);
    // Every entry empty.
    void Vide();

private:
    std::vector<EntreeListe> entrees_;
    int limite_;
    bool paires_;
};

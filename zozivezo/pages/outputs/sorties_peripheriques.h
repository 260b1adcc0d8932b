#pragma once
// What the output-command and input-state dialogs and the scheduled-outputs page do without
// widgets: the dialogs' list items (one per output or input of every device), the lookup of an
// item, and the page's copy of the 132 output rows of a scheduled output.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "libs/store/enregistrements/parametres_telecommande.h"

// The items of a dialog's list: for every device in table order and each of its outputs (or,
// `entrees`, its inputs) from 1, "%-20s, %s %3d" (device label, `libelleNumero`, number) padded
// by "%-*s \t%d\t%d" to 100 characters, then the device id and the number.
std::vector<std::string> ItemsEntreesSorties(bool entrees, const std::string& libelleNumero);
// Fields 2 and 3 of an item: the device id and the number.
int32_t IdItem(const std::string& item);
int32_t NumeroItem(const std::string& item);
// Position of the item of (id, numero); 0 when there is none.
int IndexItem(const std::vector<std::string>& items, int32_t id, int32_t numero);

// One output row as the page uses it.
struct SortieProgrammee {
    int32_t IdPeripherique = 0; // 0: a free row
    int32_t NumeroSortie = 0;
    uint8_t Stable = 0;
    int32_t DureeImpulsion = 0;
    bool operator==(const SortieProgrammee&) const = default;
};

// The page's copy of the rows, byte for byte as in the record; writes change only the four
// fields of a row, the other bytes stay as read.
class LignesSorties {
public:
    static constexpr std::size_t Capacite = ParametresTelecommande::CapaciteSorties;
    static constexpr std::size_t Taille = Capacite * ParametresTelecommande::TailleSortie;

    void Charge(const ParametresTelecommande& r);
    void Ecrit(ParametresTelecommande& r, int32_t nombre) const;
    // A row differs from the record's in one of its four fields.
    bool Differe(const ParametresTelecommande& r) const;

    SortieProgrammee Ligne(std::size_t i) const;
    void FixeLigne(std::size_t i, const SortieProgrammee& s);
    // Row i disappears: the later rows move up, the last becomes zero bytes.
    void Retire(std::size_t i);
    // Rows whose device does not exist (`existe` false, or id 0) are removed; the rows naming a
    // device come first, in their order. Returns their count.
    int Tasse(const std::function<bool(int32_t)>& existe);
    // Index of a used row (below `nombre`, other than `sauf`) with this device and output; -1.
    int Doublon(int nombre, int32_t id, int32_t numero, int sauf = -1) const;

private:
    std::array<uint8_t, Taille> octets_{};
};

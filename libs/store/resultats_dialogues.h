#pragma once
// The blocks through which the output-command and input-state dialogs hand their choice to the
// page that opened them: the caller fills one before it creates the dialog (preselection) and
// reads it back after the dialog ends. A device id below 1 means nothing is chosen.
#include <cstdint>

struct ResultatCommande {
    int32_t IdPeripherique = 0;
    int32_t NumeroSortie = 0; // from 1
    uint8_t Stable = 0;       // 1: the output stays switched; 0: an impulse
    int32_t Duree = 0;        // impulse seconds, 2 to 255
    bool operator==(const ResultatCommande&) const = default;
};

struct ResultatEtat {
    int32_t IdPeripherique = 0;
    int32_t NumeroEntree = 0; // from 1
};

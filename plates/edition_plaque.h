#pragma once
// The changes the plates editor makes to plaques_v1.dat, each one a read, a change and a
// replacement of the file under its lock (libs/store/fichier_plaques.h). Before a plate is
// written it is checked against every other record, as the settings program's plate page does:
// no other record may hold the same plate text (case ignored) or the same Wiegand number.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "plates/liste_plaques.h"
#include "libs/plates/regles_plaque.h"

// Id for a new plate: the highest id of the records (signed) + 1; 1 when there are none.
int32_t ProchainIdPlaque(const std::vector<ParametresPlaque>& plaques);
// Wiegand number for a new plate: the settings program's choice over these records.
uint32_t ProchainNumeroWiegandPlaques(const std::vector<ParametresPlaque>& plaques);

// The record a list line names (the first with its id and its plate text), -1 when none.
int32_t IndexPlaque(const std::vector<ParametresPlaque>& plaques, const LignePlaque& ligne);

struct IssueEnregistrementPlaque {
    enum class Etat {
        Ecrit,
        Doublon,     // refused: see `doublon`; nothing written
        Introuvable, // the record to modify is no longer in the file; nothing written
        Plein,       // a new plate refused: the file already holds the table's capacity; nothing written
        Echec,       // the file could not be read or replaced (errno set); nothing written
    };
    Etat etat = Etat::Echec;
    DoublonPlaque doublon = DoublonPlaque::Aucun;
};

// Writes `plaque`: with `origine`, over the record that line names (its id kept); without, as a
// new record at the end of the file, with a fresh id when its own is taken by then. A new plate
// is refused once the file holds CapacitePlaques records: the settings program loads no more.
IssueEnregistrementPlaque EnregistrePlaque(const std::filesystem::path& repDonnees, ParametresPlaque plaque,
                                           const std::optional<LignePlaque>& origine);

// Removes the record `ligne` names; false when it is no longer there or the file could not be
// read or replaced.
bool SupprimePlaque(const std::filesystem::path& repDonnees, const LignePlaque& ligne);

#pragma once
// The schedule page's rules on the tables, without widgets: the lines of the external-alarm
// device list, the input a stored link loads as, and the check of the options before a save.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_peripherique.h"

// The inputs a device lists: its count, within the 136 rows a device record holds.
int NbEntreesListees(const ParametresPeripherique& p);

// The device list: first the "none" line (`aucun`, device 0, input 1), then for each device in
// table order and each of its inputs the line "<label>, <entree> <n>"; each line is padded to
// 100 characters and followed by " \t<device id>\t<input>".
std::vector<std::string> ItemsPeripheriques(std::span<const ParametresPeripherique> peripheriques,
                                            const std::string& aucun, const std::string& entree);
// The device id and input of a line (its second and third TAB fields).
struct LienPeripherique {
    int32_t Id = 0;
    int32_t Entree = 1;
};
LienPeripherique EntreeDeItem(const std::string& item);
// The first line with that device and input; line 0 when none has them.
int ChercheEntreePeripherique(const std::vector<std::string>& items, int32_t id, int32_t entree);

// The input a stored link loads as: an input from 1 to the linked device's number of inputs is
// kept, any other (or a link to no device) is taken as 1.
int32_t EntreeChargee(std::span<const ParametresPeripherique> peripheriques, int32_t id, int32_t entree);

// What the check needs of the page.
struct SaisiePlanning {
    bool AlarmesPlanifiees = false; // some alarm quarter is set
    bool AlarmeExterne = false;     // cbExterne
    int32_t IdPeripherique = 0;
    bool AlarmeFtp = false;         // cbFtp
    std::string PrefixeFtp;         // trimmed, Windows-1252
};

struct ControlePlanning {
    bool PeripheriqueManquant = false;  // alarm quarters on external alarms without a device
    std::optional<std::string> Doublon; // the first other camera with the FTP alarm and that prefix
    bool Refuse() const { return PeripheriqueManquant || Doublon.has_value(); }
};

// The check against every other camera of `cameras` (the one at `index` is the page's own);
// prefixes compare without regard to case.
ControlePlanning VerifieSaisiePlanning(std::span<const ParametresCamera> cameras, int32_t index,
                                       const SaisiePlanning& s);

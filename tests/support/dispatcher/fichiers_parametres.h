#pragma once
// Parameter records built byte by byte for the dispatcher's tests (offsets as the recorder,
// camera, plan and device files lay them out), and the folder that holds them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/octets_enregistrement.h"

namespace zr8::test {

// Recorder record: dispatcher port at 2751, channel count at 79, channel camera ids from 83.
std::string RecordEnregistreur(int32_t portDispatcheur, const std::vector<int32_t>& camerasVoies);
// Camera record: id at 4, label at 8, active byte at 39.
std::string RecordCamera(int32_t id, const std::string& libelle, bool active = true);
// Plan record: camera icons (count 291, 36 bytes from 295, id at +8), state icons of device
// inputs (count 1531, 36 bytes from 1535, device id at +8, input number at +12), command icons of
// device outputs (count 871, 41 bytes from 875, device id at +8, output number at +12) and a
// button count (2111).
using IconesPeripheriques = std::vector<std::pair<int32_t, int32_t>>; // {device id, number}
std::string RecordPlan(int32_t id, const std::vector<int32_t>& cameras, const IconesPeripheriques& entrees = {},
                       const IconesPeripheriques& sorties = {}, int32_t nombreBoutons = 0);
// Device record: id at 4, label at 8.
std::string RecordPeripherique(int32_t id, const std::string& libelle);

// Records of the record library from the bytes built above.
template <class Enregistrement> std::vector<Enregistrement> Records(const std::vector<std::string>& octets)
{
    std::vector<Enregistrement> records(octets.size());
    for (std::size_t i = 0; i < octets.size(); ++i)
        std::memcpy(records[i].octets(), octets[i].data(), std::min(octets[i].size(), Enregistrement::Taille));
    return records;
}

// The records of one folder of parameter files.
struct DossierParametres {
    std::vector<std::string> enregistreurs, cameras, plans, peripheriques;
    // Writes the four files (a file whose list is empty is not written).
    void Ecrit(const std::filesystem::path& dossier) const;
};

} // namespace zr8::test

#pragma once
// Reading one parameter file into its table and writing a table back, the same for every file;
// the loaders and savers named after each file (chargeurs.h, sauveurs.h) use these.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "libs/store/tables/controles_chargement.h"
#include "libs/store/tables/textes_fichiers.h"

namespace zr8 {

// A table seen as bytes: `capacite` slots of `taille` bytes.
struct TableOctets {
    uint8_t* octets;
    std::size_t taille;
    std::size_t capacite;
};

// Which full records a table takes (empty: all of them); the others are skipped and the taken
// ones fill the slots in order.
using FiltreEnregistrement = std::function<bool(const uint8_t* enregistrement)>;

struct BilanLecture {
    std::size_t acceptes = 0;
    std::size_t ignores = 0;   // records beyond the capacity, left out
    int erreurOuverture = 0;   // errno when the file exists but could not be opened
    bool erreurLecture = false; // a failed read or a last record cut short
    int errnoLecture = 0;      // 0 for a record cut short
    bool exception = false;

    bool ok() const { return erreurOuverture == 0 && !erreurLecture && !exception; }
};

// Zeroes the table, then reads the file read-only: a missing file leaves the table empty; the
// first `capacite` records of the file are examined; the bytes of a record cut short stay in
// the slot after the last accepted one (without a filter), and that is a read error. Each
// accepted record then goes through `controle` with its slot index.
BilanLecture litTable(const std::filesystem::path& fichier, const TableOctets& table,
                      const FiltreEnregistrement& filtre, const ControleEnregistrement& controle);

// Journal lines of a load (exception, summary, open and read details, records left out);
// returns bilan.ok().
bool journaliseChargement(const TextesFichier& textes, const BilanLecture& bilan, std::size_t capacite);

// Replaces the file by the bytes, as one step; a failure is journalled and leaves the previous
// file whole.
bool ecritTable(const TextesFichier& textes, const std::filesystem::path& fichier, const uint8_t* octets,
                std::size_t taille);
// The journal lines of a failed save (its summary, then the system error `erreur`).
void journaliseEchecEcriture(const TextesFichier& textes, int erreur);

} // namespace zr8

#pragma once
// "plaques_v1.dat" read and changed directly on disk, by the programs that keep no plate table of
// their own (the plates editor, the viewer's plate window). The settings program saves the same
// file from its table; every writer holds the lock file beside it while it reads, changes and
// replaces the file, so that no change of one writer is lost under another's, and the file is
// replaced by a rename, so that a reader never sees a part of it or no file at all.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "libs/store/enregistrements/parametres_plaque.h"
#include "libs/store/remplace_par_renommage.h"

inline constexpr char NomFichierPlaques[] = "plaques_v1.dat";

// The whole records of the file in file order (a last record cut short is left out); an empty
// list when the file does not exist; nothing, with errno set, when it cannot be read.
std::optional<std::vector<ParametresPlaque>> LitFichierPlaques(const std::filesystem::path& repDonnees);

enum class IssueChangementPlaques {
    Ecrit,    // the change was made and the file replaced
    Inchange, // the change asked for nothing to be written
    Echec,    // the lock, the read or the replacement failed (errno set); the file is as it was
};

// Returns true when the records were changed and must be written.
using ChangementPlaques = std::function<bool(std::vector<ParametresPlaque>& plaques)>;

// Under the lock: reads the file, lets `change` change its records and, when it asks for it,
// replaces the file with the changed records (through `renomme`, std::rename when empty).
IssueChangementPlaques ChangeFichierPlaques(const std::filesystem::path& repDonnees, const ChangementPlaques& change,
                                            const Renommage& renomme = {});

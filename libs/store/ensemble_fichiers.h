#pragma once
// Replacing the files of one folder as one set, so that a stop in the middle never leaves new
// files beside old ones. Each new content is written to a temporary file beside its target
// first; once all are written, a marker in the folder names every temporary file and its
// target, the temporary files are renamed into place, the folder is synced and the marker goes.
// A load that finds the marker (the program stopped during the renames) completes them:
// it always finds the previous set or the new one. The targets keep their names and bytes.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "libs/store/remplace_par_renommage.h"

class EnsembleFichiers {
public:
    explicit EnsembleFichiers(std::filesystem::path dossier);
    // The temporary files that were not put in place are deleted.
    ~EnsembleFichiers();
    EnsembleFichiers(const EnsembleFichiers&) = delete;
    EnsembleFichiers& operator=(const EnsembleFichiers&) = delete;

    // Writes the new content of `cible` (a file of the folder) beside it; false, errno set,
    // when it could not be written: the target then stays as it is.
    bool Prepare(const std::filesystem::path& cible, std::string_view octets);
    // The targets prepared so far, in order.
    std::vector<std::filesystem::path> Cibles() const;
    // Puts every prepared file in place; the targets whose rename failed (they keep their old
    // content). `renomme` is the rename step (std::rename when empty; tests stop in it).
    std::vector<std::filesystem::path> Valide(const Renommage& renomme = {});

private:
    struct Fichier {
        std::filesystem::path cible;
        std::string temporaire;
    };
    std::filesystem::path dossier_;
    std::vector<Fichier> fichiers_;
};

// The marker of a set being put in place, in its folder.
std::filesystem::path MarqueurEnsemble(const std::filesystem::path& dossier);

// Completes the renames of a set whose commit was stopped; true when there was one.
bool TermineEnsembleInterrompu(const std::filesystem::path& dossier);

// While one exists on a thread, the writes of EcritFichierEnsemble on that thread go into its set.
class EnsembleOuvert {
public:
    explicit EnsembleOuvert(EnsembleFichiers& ensemble);
    ~EnsembleOuvert();
    EnsembleOuvert(const EnsembleOuvert&) = delete;
    EnsembleOuvert& operator=(const EnsembleOuvert&) = delete;

private:
    EnsembleFichiers* precedent_;
};

// Prepares the file in the set open on this thread, or replaces it at once (RemplaceParRenommage)
// when none is open. False, errno set, on failure.
bool EcritFichierEnsemble(const std::filesystem::path& cible, std::string_view octets);

#pragma once
// Replacing the files of one folder as one set, so that a stop in the middle never leaves new
// files beside old ones, and no program reads half a set. Each new content is written to a
// temporary file beside its target first. The commit takes the set's lock (verrou_ensemble.h),
// writes a marker that names every temporary file and its target, syncs it and the folder, and
// only then renames the temporary files into place, syncs the folder and removes the marker.
// A program that loads the folder holds the same lock: it waits for a commit in progress and
// completes a stopped one, so it always finds the previous set or the new one. The targets keep
// their names and bytes.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/store/remplace_par_renommage.h"
#include "libs/store/verrou_ensemble.h"

class EnsembleFichiers {
public:
    explicit EnsembleFichiers(std::filesystem::path dossier,
                              std::chrono::milliseconds attente = AttenteEnsemble);
    // The temporary files that were not put in place are deleted.
    ~EnsembleFichiers();
    EnsembleFichiers(const EnsembleFichiers&) = delete;
    EnsembleFichiers& operator=(const EnsembleFichiers&) = delete;

    // Writes the new content of `cible` (a file of the folder) beside it; false, errno set,
    // when it could not be written or the target is no plain file: the set then commits nothing.
    bool Prepare(const std::filesystem::path& cible, std::string_view octets);
    // A file of the folder removed once the set is in place (a working copy the set commits);
    // it stays when the commit fails.
    void RetireApres(const std::filesystem::path& fichier);
    // The targets prepared so far, in order.
    std::vector<std::filesystem::path> Cibles() const;
    // The files that could not be prepared, in order, with their errno.
    const std::vector<EchecFichier>& Echecs() const { return echecs_; }

    // Puts every prepared file in place, all or none; true when done. Nothing changes when a file
    // could not be prepared, the lock was not had within the wait, or the marker could not be
    // written and synced (the file is in Echecs()). A rename that fails once the marker is on
    // disk leaves the marker and the files not yet renamed: the next load completes the set; that
    // target is in Echecs() too. `renomme` is the rename step (std::rename when empty).
    bool Valide(const Renommage& renomme = {});
    // True when the last Valide failed after some files were put in place (see above).
    bool Entame() const { return entame_; }

private:
    struct Fichier {
        std::filesystem::path cible;
        std::string temporaire;
    };
    bool echoue(const std::filesystem::path& fichier);
    bool renommeTout(const Renommage& renomme);
    std::filesystem::path dossier_;
    std::chrono::milliseconds attente_;
    std::vector<Fichier> fichiers_;
    std::vector<std::filesystem::path> aRetirer_;
    std::vector<EchecFichier> echecs_;
    bool entame_ = false;
};

// For tests that stop the process in the middle of a commit: called at each step of Valide with
// its number. 0: the lock held, before the marker; 1: the marker written and synced; 2 + i: the
// i-th file renamed; 2 + n: the folder synced; 3 + n: the marker removed. Empty: no call.
void FixeEtapesEnsemble(std::function<void(int etape)> etape);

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
// Removes the file once the set open on this thread is in place, or at once when none is open
// (a missing file is no error). Always true.
bool RetireFichierEnsemble(const std::filesystem::path& fichier);

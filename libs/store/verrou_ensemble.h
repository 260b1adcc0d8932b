#pragma once
// The lock of a folder whose files are replaced as one set (ensemble_fichiers.h), and the one
// step every program takes before it loads files of such a folder. The lock is flock on the
// folder itself (no file is added to it): a commit holds it while it writes its marker and renames its files, so a
// program that holds it never sees half a set. A marker found under the lock belongs to a commit
// that stopped: it is completed first, so the program loads the whole new set.
#include <chrono>
#include <filesystem>
#include <string>

#include "libs/store/verrou_fichier.h"

// How long a program waits for a set being put in place, by default.
inline constexpr std::chrono::milliseconds AttenteEnsemble{10000};

// The marker of a set being put in place, in its folder.
std::filesystem::path MarqueurEnsemble(const std::filesystem::path& dossier);

// A file that could not be replaced, and why (errno).
struct EchecFichier {
    std::filesystem::path fichier;
    int erreur = 0;
};

// The outcome of completing a stopped commit.
enum class Terminaison {
    Aucune,   // no marker: the folder holds one whole set
    Terminee, // the stopped commit was completed, its marker removed
    Echec,    // a rename failed: the marker stays, the next load tries again
};

// Completes the renames the marker of `dossier` lists; call it only with the set's lock held.
// On failure, the first file that failed in `echec`.
Terminaison TermineEnsembleInterrompu(const std::filesystem::path& dossier, EchecFichier& echec);

// What a program found before it loaded the files of a folder.
enum class EtatEnsemble {
    Entier,     // one whole set, nothing to do
    Termine,    // a stopped commit was completed: the new set is there
    NonTermine, // a stopped commit could not be completed (see echec()); its marker stays
    Occupe,     // the lock was not had within the wait: the files are read as they stand
};

// Held while a program loads files of `dossier` (or replaces them by other means): waits at most
// `attente` (on the process clock) for a commit in progress, then completes a stopped one. While
// it lives no set is committed in the folder. Do not hold two in one process for one folder.
// A folder that does not exist holds one whole set: nothing.
class VerrouEnsemble {
public:
    explicit VerrouEnsemble(const std::filesystem::path& dossier, std::chrono::milliseconds attente = AttenteEnsemble);
    VerrouEnsemble(const VerrouEnsemble&) = delete;
    VerrouEnsemble& operator=(const VerrouEnsemble&) = delete;

    EtatEnsemble etat() const { return etat_; }
    const EchecFichier& echec() const { return echec_; }
    // A line for the program's journal (Windows-1252, no line end); empty for a whole set.
    std::string texte() const;

private:
    VerrouFichier verrou_;
    EtatEnsemble etat_ = EtatEnsemble::Entier;
    EchecFichier echec_;
};

// The text of a file that failed and its reason (Windows-1252).
std::string TexteEchecFichier(const EchecFichier& echec);

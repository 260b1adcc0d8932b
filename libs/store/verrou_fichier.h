#pragma once
// Exclusive lock between processes (and threads) on a file with several writers: flock on a
// separate lock file beside it, so that the lock survives the file being replaced by rename.
#include <chrono>
#include <filesystem>
#include <functional>

// A wait that reports itself: while the lock is not held, `depassement` is called at the end of
// each `tranche` (from a thread of its own) and the wait goes on. Without `depassement` the
// wait is a plain one. A `limite` above 0 bounds the wait instead: the lock is tried again every
// few milliseconds of the process clock (zr8::clock()) and given up, errno EWOULDBLOCK, once
// that time has passed.
struct AttenteVerrou {
    std::chrono::milliseconds tranche{2500};
    std::function<void()> depassement;
    std::chrono::milliseconds limite{0};
};

// What the lock is taken on: the lock file beside a file, or a folder itself (nothing is created).
enum class CibleVerrou { FichierVoisin, Dossier };

class VerrouFichier {
public:
    // Waits until the lock of `fichier` is held (lock file "<fichier>.lock", created when missing;
    // with CibleVerrou::Dossier, `fichier` is a folder and the lock is taken on it).
    explicit VerrouFichier(const std::filesystem::path& fichier, const AttenteVerrou& attente = {},
                           CibleVerrou cible = CibleVerrou::FichierVoisin);
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;

    // False when the lock file could not be opened or locked.
    bool tenu() const { return fd_ >= 0; }

    static std::filesystem::path fichierVerrou(const std::filesystem::path& fichier);

private:
    int fd_ = -1;
};

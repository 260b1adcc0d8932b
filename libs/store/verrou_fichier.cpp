#include "libs/store/verrou_fichier.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "platform/clock.h"

namespace fs = std::filesystem;

namespace {

int verrouille(int fd, int mode)
{
    int r;
    do {
        r = ::flock(fd, mode);
    } while (r != 0 && errno == EINTR);
    return r;
}

// Calls the wait's report at the end of each slice until it is destroyed, which the waiting
// thread does once it holds the lock (or gave up).
class Guetteur {
public:
    explicit Guetteur(const AttenteVerrou& attente) : attente_(attente), fil_([this] { guette(); }) {}
    ~Guetteur()
    {
        {
            std::lock_guard<std::mutex> garde(mutex_);
            fini_ = true;
        }
        reveil_.notify_one();
        fil_.join();
    }
    Guetteur(const Guetteur&) = delete;
    Guetteur& operator=(const Guetteur&) = delete;

private:
    void guette()
    {
        std::unique_lock<std::mutex> garde(mutex_);
        while (!reveil_.wait_for(garde, attente_.tranche, [this] { return fini_; })) {
            try {
                attente_.depassement();
            } catch (...) {
                // a report that fails must not end the process; the wait goes on
            }
        }
    }

    const AttenteVerrou& attente_;
    std::mutex mutex_;
    std::condition_variable reveil_;
    bool fini_ = false;
    std::thread fil_; // last: started once the members above exist
};

// Waits in the kernel; only a lock found taken starts the thread that reports the wait.
int verrouilleEnSignalant(int fd, const AttenteVerrou& attente)
{
    if (verrouille(fd, LOCK_EX | LOCK_NB) == 0)
        return 0;
    if (errno != EWOULDBLOCK)
        return -1;
    try {
        Guetteur guetteur(attente);
        return verrouille(fd, LOCK_EX);
    } catch (const std::system_error&) {
        return verrouille(fd, LOCK_EX); // no thread to report with: a plain wait
    }
}

// Tries the lock until it is held or `limite` has passed on the process clock.
int verrouilleBorne(int fd, std::chrono::milliseconds limite)
{
    constexpr int64_t EssaiMs = 20;
    zr8::Clock& horloge = zr8::clock();
    const int64_t debut = horloge.nowMs();
    for (;;) {
        if (verrouille(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno != EWOULDBLOCK || horloge.nowMs() - debut >= limite.count())
            return -1;
        horloge.sleepMs(EssaiMs);
    }
}

} // namespace

fs::path VerrouFichier::fichierVerrou(const fs::path& fichier)
{
    fs::path verrou = fichier;
    verrou += ".lock";
    return verrou;
}

namespace {

// The descriptor the lock is taken on; negative (errno set) when it cannot be opened.
int ouvreCible(const fs::path& fichier, CibleVerrou cible)
{
    if (cible == CibleVerrou::Dossier)
        return ::open(fichier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const fs::path chemin = VerrouFichier::fichierVerrou(fichier);
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0)
        return fd;
    // a lock file made by another user may be read-only for us: flock works all the same
    return ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

VerrouFichier::VerrouFichier(const fs::path& fichier, const AttenteVerrou& attente, CibleVerrou cible)
{
    const int fd = ouvreCible(fichier, cible);
    if (fd < 0)
        return;
    const int r = attente.limite.count() > 0 ? verrouilleBorne(fd, attente.limite)
                  : attente.depassement        ? verrouilleEnSignalant(fd, attente)
                                               : verrouille(fd, LOCK_EX);
    if (r != 0) {
        const int erreur = errno;
        ::close(fd);
        errno = erreur;
        return;
    }
    fd_ = fd;
}

VerrouFichier::~VerrouFichier()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the only descriptor releases the lock
}

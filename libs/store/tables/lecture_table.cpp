/*
 * Reads a file of fixed-size records straight into a table's memory. litTable clears the table and
 * opens the file, lit fills, filters and counts, then the check runs on each accepted slot. Errors
 * are gathered in the returned BilanLecture, and complete records read before a failed read are
 * kept.
 */
#include "libs/store/tables/lecture_table.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr8 {

namespace {

// Closes the descriptor on each way out of litTable; a negative one, from a failed open, is left
// alone. Copying is barred because two owners would close the same number twice.
class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads up to `taille` bytes from the start; false with errno on a failed read.
bool litDebut(int fd, uint8_t* dest, std::size_t taille, std::size_t& lus)
{
    lus = 0;
    while (lus < taille) {
        // A read may return fewer bytes than asked, so the loop resumes at `lus` until the table
        // is full or the file ends.
        ssize_t n = ::pread(fd, dest + lus, taille - lus, off_t(lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        lus += std::size_t(n);
    }
    return true;
}

// Keeps the records that pass the filter, packed from slot 0; zeroes the slots after them.
std::size_t garde(const TableOctets& t, std::size_t complets, const FiltreEnregistrement& filtre)
{
    std::size_t pris = 0;
    for (std::size_t i = 0; i < complets; ++i) {
        uint8_t* source = t.octets + i * t.taille;
        if (!filtre(source))
            continue;
        if (pris != i)
            std::memmove(t.octets + pris * t.taille, source, t.taille);
        ++pris;
    }
    // Clears the leftovers of the packing and of a record cut short: with 5 slots, 3 records read
    // and 1 rejected, slots 2 to 4 are zeroed.
    std::memset(t.octets + pris * t.taille, 0, (t.capacite - pris) * t.taille);
    return pris;
}

void lit(int fd, const TableOctets& t, const FiltreEnregistrement& filtre, BilanLecture& bilan)
{
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) {
        bilan.erreurOuverture = errno;
        return;
    }
    // A directory can be opened for reading, so it is turned away here.
    if (!S_ISREG(etat.st_mode)) {
        bilan.erreurOuverture = S_ISDIR(etat.st_mode) ? EISDIR : EINVAL;
        return;
    }
    const std::size_t place = t.capacite * t.taille;
    std::size_t lus = 0;
    if (!litDebut(fd, t.octets, place, lus)) {
        bilan.erreurLecture = true;
        bilan.errnoLecture = errno;
    }
    // Rounded up so that a partial last record counts: 10 slots of 100 bytes and a file of 1250
    // give (250 + 99) / 100 = 3.
    if (std::size_t(etat.st_size) > place && lus == place)
        bilan.ignores = (std::size_t(etat.st_size) - place + t.taille - 1) / t.taille;
    const std::size_t complets = lus / t.taille;
    if (lus % t.taille != 0)
        bilan.erreurLecture = true;
    bilan.acceptes = filtre ? garde(t, complets, filtre) : complets;
}

} // namespace

BilanLecture litTable(const std::filesystem::path& fichier, const TableOctets& table,
                      const FiltreEnregistrement& filtre, const ControleEnregistrement& controle)
{
    BilanLecture bilan;
    std::memset(table.octets, 0, table.capacite * table.taille);
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer, before lit can refuse it.
    Descripteur f(::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (f.fd() < 0) {
        if (errno != ENOENT)
            bilan.erreurOuverture = errno;
        return bilan;
    }
    // Declared outside the try for the handler: a check that throws on slot 3 leaves 3 records
    // counted, slots 0 to 2.
    std::size_t controles = 0;
    try {
        lit(f.fd(), table, filtre, bilan);
        for (; controles < bilan.acceptes; ++controles)
            if (controle)
                controle(int32_t(controles));
    } catch (const std::exception&) {
        // The records checked before the failure stay; the others are not counted.
        bilan.exception = true;
        bilan.acceptes = controles;
    }
    return bilan;
}

} // namespace zr8

#include "libs/store/remplacement_groupe.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fichier_octets.h"

namespace fs = std::filesystem;

namespace {

// One target: the temporary file of its new content, and that of its old content when it existed.
struct Remplacement {
    fs::path cible;
    std::string nouveau;
    std::string ancien; // empty: the target did not exist
    bool garde = false;  // the old content could not be put back: its copy stays, never deleted
};

// The copy of the target's present content; "" when the target does not exist; nothing when it
// exists but cannot be copied (a folder, an unreadable file).
std::optional<std::string> gardeAncien(const fs::path& cible)
{
    struct stat st {};
    if (::lstat(cible.c_str(), &st) != 0)
        return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    errno = 0;
    const std::optional<std::string> octets = zr8::readFileBytes(cible);
    if (!octets) {
        if (errno == 0)
            errno = S_ISDIR(st.st_mode) ? EISDIR : EIO;
        return std::nullopt;
    }
    return EcritTemporaire(cible, *octets);
}

void retire(const std::string& temporaire)
{
    const int erreur = errno;
    ::unlink(temporaire.c_str());
    errno = erreur;
}

// Deletes the new files of the steps from `depuis` on, not renamed into place, and the old
// copies that are no longer needed.
void retireTemporaires(const std::vector<Remplacement>& etapes, std::size_t depuis)
{
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        if (i >= depuis)
            retire(etapes[i].nouveau);
        if (!etapes[i].ancien.empty() && !etapes[i].garde)
            retire(etapes[i].ancien);
    }
}

// Puts back the old content of the targets replaced before step `jusqua`, last first; those
// that could not be put back go into `nonRemises`, in the order of the steps.
void remetAnciens(std::vector<Remplacement>& etapes, std::size_t jusqua, std::vector<CibleNonRemise>& nonRemises)
{
    const int erreur = errno;
    for (std::size_t i = jusqua; i-- > 0;) {
        Remplacement& e = etapes[i];
        if (e.ancien.empty()) {
            if (::unlink(e.cible.c_str()) != 0 && errno != ENOENT)
                nonRemises.insert(nonRemises.begin(), {e.cible, {}});
        } else if (std::rename(e.ancien.c_str(), e.cible.c_str()) == 0) {
            e.ancien.clear();
        } else {
            e.garde = true;
            nonRemises.insert(nonRemises.begin(), {e.cible, e.ancien});
        }
    }
    errno = erreur;
}

bool prepareTout(const std::vector<RemplacementFichier>& fichiers, std::vector<Remplacement>& etapes,
                 EchecRemplacement& echec)
{
    for (const RemplacementFichier& f : fichiers) {
        const std::optional<std::string> ancien = gardeAncien(f.cible);
        const std::optional<std::string> nouveau = ancien ? EcritTemporaire(f.cible, f.octets) : std::nullopt;
        if (!nouveau) {
            if (ancien && !ancien->empty())
                retire(*ancien);
            echec.fichier = f.cible;
            retireTemporaires(etapes, 0);
            return false;
        }
        etapes.push_back({f.cible, *nouveau, *ancien});
    }
    return true;
}

} // namespace

bool RemplaceTousParRenommage(const std::vector<RemplacementFichier>& fichiers, EchecRemplacement& echec,
                              const Renommage& renomme)
{
    echec = {};
    std::vector<Remplacement> etapes;
    if (!prepareTout(fichiers, etapes, echec))
        return false;
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        const Remplacement& e = etapes[i];
        const int r = renomme ? renomme(e.nouveau.c_str(), e.cible.c_str())
                              : std::rename(e.nouveau.c_str(), e.cible.c_str());
        if (r != 0) {
            echec.fichier = e.cible;
            remetAnciens(etapes, i, echec.nonRemises);
            retireTemporaires(etapes, i);
            return false;
        }
    }
    retireTemporaires(etapes, etapes.size());
    std::set<fs::path> dossiers;
    for (const Remplacement& e : etapes)
        dossiers.insert(e.cible.parent_path());
    for (const fs::path& dossier : dossiers) // the renames reach the disk
        SynchroniseDossier(dossier);
    return true;
}

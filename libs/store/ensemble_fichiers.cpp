/*
 * Commits several files of one folder through a marker. Prepare stages each content in a temporary
 * file and records the pair in fichiers_; a failure goes to echecs_ instead and blocks any later
 * Valide. Valide then takes the lock, writes the marker, renames in the order of preparation and
 * finally removes the files listed in aRetirer_. Code that writes files does not need the set
 * passed to it: EnsembleOuvert publishes it in a thread-local pointer, which EcritFichierEnsemble
 * and RetireFichierEnsemble consult.
 */
#include "libs/store/ensemble_fichiers.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

thread_local EnsembleFichiers* ensembleOuvert = nullptr;

std::function<void(int)>& etapes()
{
    static std::function<void(int)> etape;
    return etape;
}

void etape(int numero)
{
    if (etapes())
        etapes()(numero);
}

// A target that a file cannot be renamed onto (a folder): errno EISDIR.
bool cibleOccupee(const fs::path& cible)
{
    // symlink_status does not follow links, so a link to a folder is not refused: a rename
    // replaces the link itself.
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(cible, ec)))
        return false;
    errno = EISDIR;
    return true;
}

} // namespace

void FixeEtapesEnsemble(std::function<void(int)> etape) { etapes() = std::move(etape); }

EnsembleFichiers::EnsembleFichiers(fs::path dossier, std::chrono::milliseconds attente)
    : dossier_(std::move(dossier)), attente_(attente)
{
}

EnsembleFichiers::~EnsembleFichiers()
{
    // An empty temporaire marks a file already in place or left to the marker, so only abandoned
    // ones are deleted.
    for (const Fichier& f : fichiers_)
        if (!f.temporaire.empty())
            ::unlink(f.temporaire.c_str());
}

bool EnsembleFichiers::echoue(const fs::path& fichier)
{
    // EIO stands in when errno is 0, so a recorded failure never carries the code of success.
    echecs_.push_back({fichier, errno != 0 ? errno : EIO});
    return false;
}

bool EnsembleFichiers::Prepare(const fs::path& cible, std::string_view octets)
{
    errno = 0;
    if (cibleOccupee(cible))
        return echoue(cible);
    const auto temporaire = EcritTemporaire(cible, octets);
    if (!temporaire)
        return echoue(cible);
    fichiers_.push_back({cible, *temporaire});
    return true;
}

void EnsembleFichiers::RetireApres(const fs::path& fichier) { aRetirer_.push_back(fichier); }

std::vector<fs::path> EnsembleFichiers::Cibles() const
{
    std::vector<fs::path> cibles;
    for (const Fichier& f : fichiers_)
        cibles.push_back(f.cible);
    return cibles;
}

// The renames, in order; at the first that fails the others stay for the completion of the
// marker, which remains.
bool EnsembleFichiers::renommeTout(const Renommage& renomme)
{
    for (std::size_t i = 0; i < fichiers_.size(); ++i) {
        Fichier& f = fichiers_[i];
        errno = 0;
        const int r = renomme ? renomme(f.temporaire.c_str(), f.cible.c_str())
                              : std::rename(f.temporaire.c_str(), f.cible.c_str());
        if (r != 0) {
            entame_ = true;
            // Clearing every path, even those not yet renamed, keeps the destructor from deleting
            // files the marker still names.
            for (Fichier& reste : fichiers_)
                reste.temporaire.clear(); // kept for the completion
            return echoue(f.cible);
        }
        f.temporaire.clear();
        // With three files the renames report steps 2, 3 and 4, and Valide then reports 5 and 6.
        etape(int(2 + i));
    }
    return true;
}

bool EnsembleFichiers::Valide(const Renommage& renomme)
{
    entame_ = false;
    if (!echecs_.empty())
        return false;
    const VerrouEnsemble verrou(dossier_, attente_);
    if (verrou.etat() == EtatEnsemble::Occupe || verrou.etat() == EtatEnsemble::NonTermine) {
        echecs_.push_back(verrou.echec());
        return false;
    }
    etape(0);
    if (!fichiers_.empty()) {
        std::string marqueur;
        // Names are stored without their folder, one tab-separated pair per line. This must
        // precede renommeTout, which empties temporaire.
        for (const Fichier& f : fichiers_)
            marqueur += fs::path(f.temporaire).filename().string() + "\t" + f.cible.filename().string() + "\r\n";
        // Without the marker on disk the renames must not start: a stop would leave a mixed set.
        errno = 0;
        if (!RemplaceParRenommage(MarqueurEnsemble(dossier_), marqueur) || !SynchroniseDossier(dossier_)) {
            echoue(MarqueurEnsemble(dossier_));
            std::error_code ec;
            // The marker may exist although its sync failed; left there, it would name temporary
            // files that the destructor deletes.
            fs::remove(MarqueurEnsemble(dossier_), ec);
            return false;
        }
        etape(1);
        if (!renommeTout(renomme))
            return false;
        // The renames are synced before the marker goes, otherwise a stop could lose them with
        // nothing left to complete the set.
        SynchroniseDossier(dossier_);
        etape(int(2 + fichiers_.size()));
        std::error_code ec;
        fs::remove(MarqueurEnsemble(dossier_), ec);
        etape(int(3 + fichiers_.size()));
    }
    for (const fs::path& fichier : aRetirer_) {
        std::error_code ec;
        fs::remove(fichier, ec);
    }
    SynchroniseDossier(dossier_);
    // Emptying both lists keeps a second Valide from repeating this commit.
    fichiers_.clear();
    aRetirer_.clear();
    return true;
}

// Keeping the previous pointer allows nesting, provided the objects are destroyed in reverse order
// of creation.
EnsembleOuvert::EnsembleOuvert(EnsembleFichiers& ensemble) : precedent_(ensembleOuvert) { ensembleOuvert = &ensemble; }

EnsembleOuvert::~EnsembleOuvert() { ensembleOuvert = precedent_; }

bool EcritFichierEnsemble(const fs::path& cible, std::string_view octets)
{
    return ensembleOuvert ? ensembleOuvert->Prepare(cible, octets) : RemplaceParRenommage(cible, octets);
}

bool RetireFichierEnsemble(const fs::path& fichier)
{
    if (ensembleOuvert) {
        ensembleOuvert->RetireApres(fichier);
        return true;
    }
    std::error_code ec;
    fs::remove(fichier, ec);
    return true;
}

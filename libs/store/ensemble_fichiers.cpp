#include "libs/store/ensemble_fichiers.h"

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <unistd.h>

#include "platform/fichier_octets.h"

namespace fs = std::filesystem;

namespace {

constexpr char NomMarqueur[] = "envoi_en_cours.lst";

thread_local EnsembleFichiers* ensembleOuvert = nullptr;

// A name the marker may hold: a plain file name of the folder, nothing that leaves it.
bool nomSimple(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos;
}

// The temporary files of a stopped commit that are still there, and their targets.
std::vector<std::pair<fs::path, fs::path>> renommagesRestants(const fs::path& dossier, const std::string& marqueur)
{
    std::vector<std::pair<fs::path, fs::path>> restants;
    std::istringstream lignes(marqueur);
    for (std::string ligne; std::getline(lignes, ligne);) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        const auto tab = ligne.find('\t');
        if (tab == std::string::npos)
            continue;
        const std::string temporaire = ligne.substr(0, tab), cible = ligne.substr(tab + 1);
        // A temporary file is named after its target: "<target>.XXXXXX".
        if (!nomSimple(temporaire) || !nomSimple(cible) || temporaire.rfind(cible + ".", 0) != 0)
            continue;
        std::error_code ec;
        if (fs::is_regular_file(dossier / temporaire, ec))
            restants.emplace_back(dossier / temporaire, dossier / cible);
    }
    return restants;
}

} // namespace

fs::path MarqueurEnsemble(const fs::path& dossier) { return dossier / NomMarqueur; }

EnsembleFichiers::EnsembleFichiers(fs::path dossier) : dossier_(std::move(dossier)) {}

EnsembleFichiers::~EnsembleFichiers()
{
    for (const Fichier& f : fichiers_)
        if (!f.temporaire.empty())
            ::unlink(f.temporaire.c_str());
}

bool EnsembleFichiers::Prepare(const fs::path& cible, std::string_view octets)
{
    const auto temporaire = EcritTemporaire(cible, octets);
    if (!temporaire)
        return false;
    fichiers_.push_back({cible, *temporaire});
    return true;
}

std::vector<fs::path> EnsembleFichiers::Cibles() const
{
    std::vector<fs::path> cibles;
    for (const Fichier& f : fichiers_)
        cibles.push_back(f.cible);
    return cibles;
}

std::vector<fs::path> EnsembleFichiers::Valide(const Renommage& renomme)
{
    std::vector<fs::path> echecs;
    if (fichiers_.empty())
        return echecs;
    std::string marqueur;
    for (const Fichier& f : fichiers_)
        marqueur += fs::path(f.temporaire).filename().string() + "\t" + f.cible.filename().string() + "\r\n";
    // Without the marker on disk the renames must not start: a stop would leave a mixed set.
    const bool marque = RemplaceParRenommage(MarqueurEnsemble(dossier_), marqueur) && SynchroniseDossier(dossier_);
    for (Fichier& f : fichiers_) {
        const int r = renomme ? renomme(f.temporaire.c_str(), f.cible.c_str())
                              : std::rename(f.temporaire.c_str(), f.cible.c_str());
        if (r != 0) {
            echecs.push_back(f.cible);
            ::unlink(f.temporaire.c_str());
        }
        f.temporaire.clear();
    }
    SynchroniseDossier(dossier_);
    if (marque) {
        std::error_code ec;
        fs::remove(MarqueurEnsemble(dossier_), ec);
        SynchroniseDossier(dossier_);
    }
    fichiers_.clear();
    return echecs;
}

bool TermineEnsembleInterrompu(const fs::path& dossier)
{
    const auto marqueur = zr8::readFileBytes(MarqueurEnsemble(dossier));
    if (!marqueur)
        return false;
    for (const auto& [temporaire, cible] : renommagesRestants(dossier, *marqueur))
        std::rename(temporaire.c_str(), cible.c_str());
    SynchroniseDossier(dossier);
    std::error_code ec;
    fs::remove(MarqueurEnsemble(dossier), ec);
    SynchroniseDossier(dossier);
    return true;
}

EnsembleOuvert::EnsembleOuvert(EnsembleFichiers& ensemble) : precedent_(ensembleOuvert) { ensembleOuvert = &ensemble; }

EnsembleOuvert::~EnsembleOuvert() { ensembleOuvert = precedent_; }

bool EcritFichierEnsemble(const fs::path& cible, std::string_view octets)
{
    return ensembleOuvert ? ensembleOuvert->Prepare(cible, octets) : RemplaceParRenommage(cible, octets);
}

/*
 * Ties the names used in a backup to real paths, and reads or replaces the files behind them. The
 * list from emplacements() serves to read the current configuration and to find what a restore
 * leaves alone. EmplacementBackup goes the other way, from a name found in a backup to a path, and
 * refuses names it does not know. RestaureFichiers resolves all names and takes its locks before
 * it replaces the files as one group.
 */
#include "zozivezo/pages/backup/fichiers_configuration.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include "libs/store/actions_differees.h"
#include "libs/store/fichier_plaques.h"
#include "libs/store/ini_programme.h"
#include "libs/store/remplacement_groupe.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/textes_fichiers.h"
#include "libs/store/verrou_ensemble.h"
#include "libs/store/verrou_fichier.h"
#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "platform/recorder_path.h"
#include "zozivezo/pages/backup/fichier_backup.h"

namespace fs = std::filesystem;

namespace {

constexpr char FichierLook[] = "visualisateur.lck";

// The names of the data folder a backup holds: the sixteen parameter files, the deferred
// folder actions and the look file.
std::vector<std::string> nomsDonnees()
{
    std::vector<std::string> noms;
    for (int f = 0; f < NbFichiersParametres; ++f)
        noms.push_back(TextesDe(FichierParametres(f)).fichier);
    // Only the last part of the path is kept, so the name stays the one the deferred actions
    // themselves use.
    noms.push_back(actions_differees::FichierValide({}).filename().string());
    noms.push_back(FichierLook);
    return noms;
}

// Converted because entry names are Windows-1252; EmplacementBackup compares a backup's name with
// this exact text.
std::string nomIni() { return zr8::utf8ToCp1252(FichierIniProgramme().filename().string()); }

// The file and the name of a backup entry.
struct Emplacement {
    DossierBackup dossier;
    std::string nom;
    fs::path chemin;
};

std::vector<Emplacement> emplacements()
{
    std::vector<Emplacement> e;
    for (const std::string& nom : nomsDonnees())
        e.push_back({DossierBackup::Donnees, nom, RepertoireParametres() / nom});
    e.push_back({DossierBackup::Programme, nomIni(), FichierIniProgramme()});
    // The general file comes from the tables in memory, so the list follows the configuration now
    // loaded. It is left out when its path is empty or has no local equivalent. The entry keeps
    // the recorder's text as its name and the mapped path for access.
    const std::string& general = Tables().CheminFichierGeneralCsv;
    if (!general.empty())
        if (const auto chemin = zr8::localPathOfRecorderPath(general))
            e.push_back({DossierBackup::Enregistreur, general, *chemin});
    return e;
}

// The files with several writers are read and written under the lock file beside them.
bool sousVerrou(const FichierBackup& f)
{
    return f.dossier == DossierBackup::Enregistreur || (f.dossier == DossierBackup::Donnees && f.nom == NomFichierPlaques);
}

// One line per file a failed replacement could not put back, each starting with CR LF.
std::string texteNonRemises(const std::vector<CibleNonRemise>& nonRemises)
{
    std::string texte;
    for (const CibleNonRemise& n : nonRemises) {
        texte += zr8::ansi("\r\nNon remis en état : ") + zr8::utf8ToCp1252(n.cible.string());
        // An empty `copie` marks a file that did not exist before the restore, so there is no old
        // content to point to.
        texte += n.copie.empty() ? zr8::ansi(" (absent avant la restauration)")
                                 : zr8::ansi(" (ancien contenu gardé dans ") + zr8::utf8ToCp1252(n.copie.string()) + ")";
    }
    return texte;
}

} // namespace

// For the data and program folders, only exact names from the known lists pass, so a name with a
// path in it finds no match. For the recorder, whatever localPathOfRecorderPath can map passes;
// LitBackup narrows that to the one file the backup's own record names.
std::optional<fs::path> EmplacementBackup(DossierBackup dossier, const std::string& nom)
{
    switch (dossier) {
    case DossierBackup::Donnees: {
        const auto noms = nomsDonnees();
        if (std::find(noms.begin(), noms.end(), nom) != noms.end())
            return RepertoireParametres() / nom;
        return std::nullopt;
    }
    case DossierBackup::Programme:
        if (nom == nomIni())
            return FichierIniProgramme();
        return std::nullopt;
    case DossierBackup::Enregistreur:
        return zr8::localPathOfRecorderPath(nom);
    }
    return std::nullopt;
}

// Matches on folder and name together. It has to be called before the restored tables are loaded:
// after that, emplacements() would give the general file of the new configuration instead of the
// present one.
std::vector<std::string> FichiersLaissesTelsQuels(const std::vector<FichierBackup>& fichiers)
{
    std::vector<std::string> laisses;
    for (const Emplacement& e : emplacements()) {
        const bool restaure = std::any_of(fichiers.begin(), fichiers.end(), [&e](const FichierBackup& f) {
            return f.dossier == e.dossier && f.nom == e.nom;
        });
        std::error_code ec;
        if (!restaure && fs::exists(e.chemin, ec))
            laisses.push_back(e.nom);
    }
    return laisses;
}

bool LitFichiersConfiguration(std::vector<FichierBackup>& fichiers, std::string& erreur)
{
    for (const Emplacement& e : emplacements()) {
        FichierBackup f{e.dossier, e.nom, {}};
        std::unique_ptr<VerrouFichier> verrou;
        // Taken before the existence test and held until the end of this turn, so the test and the
        // read see the same state with respect to the other writers.
        if (sousVerrou(f))
            verrou = std::make_unique<VerrouFichier>(e.chemin);
        std::error_code ec;
        // An error from the test is not taken for absence: the read is then tried, and its failure
        // stops the backup instead of silently leaving a file out.
        if (!fs::exists(e.chemin, ec) && !ec)
            continue;
        errno = 0;
        std::optional<std::string> octets = zr8::readFileBytes(e.chemin);
        if (!octets) {
            erreur = TexteFichierImpossible("read", e.chemin, errno);
            return false;
        }
        f.octets = std::move(*octets);
        fichiers.push_back(std::move(f));
    }
    return true;
}

bool RestaureFichiers(const std::vector<FichierBackup>& fichiers, std::string& erreur, const Renommage& renomme)
{
    // Kept outside the loop so that the locks last until the function returns, past the
    // replacement or its undoing.
    std::vector<std::unique_ptr<VerrouFichier>> verrous;
    std::vector<RemplacementFichier> remplacements;
    for (const FichierBackup& f : fichiers) {
        const std::optional<fs::path> chemin = EmplacementBackup(f.dossier, f.nom);
        // No file has been replaced at this point, so one refused name stops the whole restore
        // with the old contents in place.
        if (!chemin) {
            erreur = zr8::ansi("nom de fichier refusé : ") + f.nom;
            return false;
        }
        if (sousVerrou(f))
            verrous.push_back(std::make_unique<VerrouFichier>(*chemin));
        std::error_code ec;
        // The error is not looked at here: a folder that could not be made shows up as a failed
        // write in the replacement.
        fs::create_directories(chemin->parent_path(), ec);
        remplacements.push_back({*chemin, f.octets});
    }
    // The data folder's files change as one set for every program that reads them: no save is
    // put in place meanwhile, and none stopped half-way is completed over the restored files.
    const VerrouEnsemble ensemble(RepertoireParametres());
    if (ensemble.etat() == EtatEnsemble::Occupe || ensemble.etat() == EtatEnsemble::NonTermine) {
        erreur = ensemble.texte();
        return false;
    }
    EchecRemplacement echec;
    if (RemplaceTousParRenommage(remplacements, echec, renomme))
        return true;
    // Saved first, because building the texts below may change errno.
    const int erreurSysteme = errno;
    erreur = TexteFichierImpossible("write", echec.fichier, erreurSysteme) + texteNonRemises(echec.nonRemises);
    return false;
}

/*
 * Tries a restore on copies before any real file is replaced. RestaurationChargeable fills a
 * scratch folder with each parameter file, taken from the backup or else from the data folder,
 * then has the store load them from there. The folder belongs to a DossierEssai object, so it goes
 * on every return path.
 */
#include "zozivezo/pages/backup/essai_restauration.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/remplace_par_renommage.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/textes_fichiers.h"
#include "platform/folders.h"
#include "zozivezo/pages/backup/fichier_backup.h"

namespace fs = std::filesystem;

namespace {

// A new folder of the work folder, removed with what it holds when the trial ends.
class DossierEssai {
public:
    explicit DossierEssai(std::string& erreur)
    {
        const std::optional<fs::path> travail = zr8::workFolder(&erreur);
        if (!travail)
            return;
        // mkdtemp writes the final name over the X characters, so it needs a modifiable string,
        // which then holds the folder's real path.
        std::string modele = (*travail / "restauration-XXXXXX").string();
        if (::mkdtemp(modele.data()))
            dossier_ = modele;
        else
            erreur = TexteFichierImpossible("create", modele, errno);
    }
    ~DossierEssai()
    {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!dossier_.empty())
            fs::remove_all(dossier_, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    DossierEssai(const DossierEssai&) = delete;
    DossierEssai& operator=(const DossierEssai&) = delete;
    const fs::path& chemin() const { return dossier_; }

private:
    fs::path dossier_;
};

// The file `nom` as the restore would leave it, into the scratch folder; false with the reason.
bool prepare(const std::vector<FichierBackup>& fichiers, const std::string& nom, const fs::path& dossier,
             std::string& erreur)
{
    const fs::path copie = dossier / nom;
    if (const FichierBackup* f = FichierDonnees(fichiers, nom)) {
        if (RemplaceParRenommage(copie, f->octets))
            return true;
        erreur = TexteFichierImpossible("write", copie, errno);
        return false;
    }
    const fs::path enPlace = RepertoireParametres() / nom;
    std::error_code ec;
    // Only a certain absence is skipped. When the existence test itself fails, the copy below is
    // tried and reports the cause.
    if (!fs::exists(enPlace, ec) && !ec)
        return true; // loaded as an empty table, there as here
    if (fs::copy_file(enPlace, copie, ec))
        return true;
    erreur = TexteFichierImpossible("read", enPlace, ec.value());
    return false;
}

} // namespace

bool RestaurationChargeable(const std::vector<FichierBackup>& fichiers, std::string& erreur,
                            ValeursChargement& reparations)
{
    // An empty text on failure means that the load itself failed, so nothing left by the caller
    // may remain in it.
    erreur.clear();
    const DossierEssai essai(erreur);
    if (essai.chemin().empty())
        return false;
    for (int f = 0; f < NbFichiersParametres; ++f)
        if (!prepare(fichiers, TextesDe(FichierParametres(f)).fichier, essai.chemin(), erreur))
            return false;
    // The load ends before `essai` is destroyed, so the copies are there for as long as it reads
    // them.
    return EssaieChargementParametres(essai.chemin(), reparations);
}

// The deferred folder actions on a given data folder.
#include <cstdio>
#include <fstream>

#include "platform/fichier_octets.h"
#include "libs/store/actions_differees.h"
#include "libs/store/ensemble_fichiers.h"

namespace fs = std::filesystem;

namespace {

const char* const MessageValide = "Impossible d'ouvrir le fichier d'action differees.\n";
const char* const MessageTravail = "Impossible d'ouvrir le fichier d'action differees temporaire.\n";

// Copies the kept lines of one file into the other, which is replaced atomically.
bool copieFiltree(const fs::path& source, const char* messageSource, const fs::path& destination,
                  const char* messageDestination, const std::vector<std::string>& dossiersCameras)
{
    const std::optional<std::string> contenu = zr8::readFileBytes(source);
    if (!contenu) {
        std::fputs(messageSource, stderr);
        return false;
    }
    if (!EcritFichierEnsemble(destination, FiltreActionsDifferees(*contenu, dossiersCameras))) {
        std::fputs(messageDestination, stderr);
        return false;
    }
    return true;
}

// False only when the file surely does not exist; a name that cannot be examined counts as
// present, so that reading it fails with the operation's message.
bool present(const fs::path& fichier)
{
    std::error_code ec;
    return fs::exists(fichier, ec) || ec;
}

} // namespace

namespace actions_differees {

fs::path FichierTravail(const fs::path& repDonnees) { return repDonnees / "~filemanager.txt"; }

fs::path FichierValide(const fs::path& repDonnees) { return repDonnees / "filemanager.txt"; }

bool Ajoute(const fs::path& repDonnees, const std::string& ligne)
{
    if (!ActionDiffereeAdmise(ligne))
        return false;
    std::ofstream sortie(FichierTravail(repDonnees), std::ios::binary | std::ios::app);
    if (!sortie) {
        std::fputs(MessageValide, stderr);
        return false;
    }
    sortie << ligne << "\r\n";
    sortie.close();
    return bool(sortie);
}

bool Supprime(const fs::path& repDonnees)
{
    std::error_code ec;
    fs::remove(FichierTravail(repDonnees), ec);
    return true;
}

bool Charge(const fs::path& repDonnees, const std::vector<std::string>& dossiersCameras)
{
    Supprime(repDonnees);
    if (!present(FichierValide(repDonnees)))
        return true;
    return copieFiltree(FichierValide(repDonnees), MessageValide, FichierTravail(repDonnees), MessageTravail,
                        dossiersCameras);
}

bool Sauve(const fs::path& repDonnees, const std::vector<std::string>& dossiersCameras)
{
    if (!present(FichierTravail(repDonnees)))
        return true;
    if (!copieFiltree(FichierTravail(repDonnees), MessageTravail, FichierValide(repDonnees), MessageValide,
                      dossiersCameras))
        return false;
    // Within a set, the working copy goes only once the committed file is in place.
    return RetireFichierEnsemble(FichierTravail(repDonnees));
}

} // namespace actions_differees

/*
 * Resolves a plain file name inside a folder, trying the exact spelling before a scan that ignores
 * case.
 */
#include "zozivezo/acquisition/fichier_sans_casse.h"

#include <system_error>

#include "platform/casefold.h"

std::filesystem::path FichierSansCasse(const std::filesystem::path& dossier, const std::string& nom)
{
    if (nom.empty() || nom == "." || nom == ".." || nom.find_first_of("/\\") != std::string::npos)
        return {};
    const std::filesystem::path exact = dossier / nom;
    std::error_code erreur;
    // The exact spelling wins, so "A.ini" is returned even when "a.ini" is listed first.
    if (std::filesystem::exists(exact, erreur))
        return exact;
    std::filesystem::directory_iterator it(dossier, erreur);
    // A folder that cannot be read sets erreur, which ends the scan without an exception.
    for (; !erreur && it != std::filesystem::directory_iterator(); it.increment(erreur)) {
        if (zr8::equalsNoCase(it->path().filename().string(), nom))
            return it->path();
    }
    return exact;
}

/*
 * Compares and vets Windows paths by splitting them into a root and folded parts, without touching
 * the disk. Folding the case and dropping empty parts makes "D:\Stock\" and "d:/stock" equal. The
 * public functions all build on this split and then work part by part.
 */
#include "libs/store/dossiers_enregistreur.h"

#include <string>
#include <vector>

#include "platform/casefold.h"
#include "platform/windows_path.h"

namespace {

struct CheminDecoupe {
    std::string racine;              // "c:" or "\\server\share", folded
    std::vector<std::string> parties; // the non-empty parts below the root, folded
    bool valide = false;
};

// Copies the parts, because the views point into a folded string that ends with decoupe().
std::vector<std::string> parties(std::string_view s)
{
    const std::vector<std::string_view> vues = zr8::windowsPathParts(s);
    return std::vector<std::string>(vues.begin(), vues.end());
}

// Splits an absolute Windows path into its root and its parts; not valid otherwise.
CheminDecoupe decoupe(std::string_view chemin)
{
    CheminDecoupe d;
    std::string plie = zr8::foldCase(chemin);
    // For a bare "c:", plie[2] reads the terminating NUL, which std::string allows. "c:stock" has
    // no separator there and is not valid either.
    if (zr8::startsWithDrive(plie) && zr8::isWindowsSeparator(plie[2])) {
        d.racine = plie.substr(0, 2);
        d.parties = parties(std::string_view(plie).substr(3));
        d.valide = true;
    } else if (zr8::startsWithShare(plie)) {
        std::vector<std::string> p = parties(std::string_view(plie).substr(2));
        // "\\.\" and "\\?\" are device paths, not shares.
        if (p.size() >= 2 && p[0] != "." && p[0] != "?" && !zr8::isWindowsSeparator(plie[2])) {
            // "\\srv\part\cam1" gives the root "\\srv\part" and the single part "cam1".
            d.racine = "\\\\" + p[0] + "\\" + p[1];
            d.parties.assign(p.begin() + 2, p.end());
            d.valide = true;
        }
    }
    return d;
}

} // namespace

bool DossierActionAdmis(std::string_view dossier)
{
    CheminDecoupe d = decoupe(dossier);
    // No part below the root means the drive or the share itself, which is refused.
    if (!d.valide || d.parties.empty())
        return false;
    for (const std::string& p : d.parties)
        if (!zr8::isWindowsName(p))
            return false;
    return true;
}

bool DossierEnglobe(std::string_view dossier, std::string_view contenu)
{
    CheminDecoupe a = decoupe(dossier);
    CheminDecoupe b = decoupe(contenu);
    // A path that cannot be split is compared as whole text, ignoring case.
    if (!a.valide || !b.valide)
        return zr8::equalsNoCase(dossier, contenu);
    // The size test also keeps the loop below within b.parties.
    if (a.racine != b.racine || a.parties.size() > b.parties.size())
        return false;
    // Whole parts are compared, so "d:\cam1" does not contain "d:\cam10" as a text prefix would.
    for (size_t i = 0; i < a.parties.size(); ++i)
        if (a.parties[i] != b.parties[i])
            return false;
    return true;
}

bool MemeDossierEnregistreur(std::string_view a, std::string_view b)
{
    // Containing each other forces the same root, the same number of parts and equal parts.
    return DossierEnglobe(a, b) && DossierEnglobe(b, a);
}

/*
 * Checks and compares recorder folder paths as text, without reading the disk. decoupe() folds the
 * case and splits an absolute Windows path into a root and its non-empty parts, and the public
 * functions compare or check that form. Differences of case, slash direction and repeated or
 * trailing separators therefore do not count.
 */
#include "zozivezo/store/dossiers_enregistreur.h"

#include <string>
#include <vector>

#include "platform/casefold.h"

namespace {

bool estSeparateur(char c) { return c == '\\' || c == '/'; }

bool estLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct CheminDecoupe {
    std::string racine;              // "c:" or "\\server\share", folded
    std::vector<std::string> parties; // the non-empty parts below the root, folded
    bool valide = false;
};

std::vector<std::string> parties(std::string_view s)
{
    std::vector<std::string> resultat;
    std::string courante;
    for (char c : s) {
        if (estSeparateur(c)) {
            if (!courante.empty())
                resultat.push_back(courante);
            courante.clear();
        } else {
            courante += c;
        }
    }
    if (!courante.empty())
        resultat.push_back(courante);
    return resultat;
}

// Splits an absolute Windows path into its root and its parts; not valid otherwise.
CheminDecoupe decoupe(std::string_view chemin)
{
    CheminDecoupe d;
    std::string plie = zr8::foldCase(chemin);
    // The separator after the colon is required: "c:video" depends on the drive's current folder
    // and is not absolute.
    if (plie.size() >= 3 && estLettre(plie[0]) && plie[1] == ':' && estSeparateur(plie[2])) {
        d.racine = plie.substr(0, 2);
        d.parties = parties(std::string_view(plie).substr(3));
        d.valide = true;
    } else if (plie.size() >= 2 && estSeparateur(plie[0]) && estSeparateur(plie[1])) {
        std::vector<std::string> p = parties(std::string_view(plie).substr(2));
        // "\\.\" and "\\?\" are device paths, not shares.
        if (p.size() >= 2 && p[0] != "." && p[0] != "?" && !estSeparateur(plie[2])) {
            // The root is rebuilt with backslashes, so "//Srv/Share" and "\\srv\share" get the
            // same one.
            d.racine = "\\\\" + p[0] + "\\" + p[1];
            d.parties.assign(p.begin() + 2, p.end());
            d.valide = true;
        }
    }
    return d;
}

bool partieAdmise(const std::string& partie)
{
    // These parts are never resolved here, so "c:\video\..\x" would otherwise pass as a folder
    // below "c:\video".
    if (partie == "." || partie == "..")
        return false;
    for (char c : partie) {
        // Without the cast, accented bytes could be negative where char is signed and would fail
        // the control character test.
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

} // namespace

bool DossierActionAdmis(std::string_view dossier)
{
    CheminDecoupe d = decoupe(dossier);
    // A bare drive or share root is refused: at least one folder below it is required.
    if (!d.valide || d.parties.empty())
        return false;
    for (const std::string& p : d.parties)
        if (!partieAdmise(p))
            return false;
    return true;
}

bool DossierEnglobe(std::string_view dossier, std::string_view contenu)
{
    CheminDecoupe a = decoupe(dossier);
    CheminDecoupe b = decoupe(contenu);
    // A path that cannot be split contains only a text equal to itself, apart from case.
    if (!a.valide || !b.valide)
        return zr8::equalsNoCase(dossier, contenu);
    if (a.racine != b.racine || a.parties.size() > b.parties.size())
        return false;
    // Whole parts are compared, so "c:\video" contains "c:\video\cam1" but not "c:\video2".
    for (size_t i = 0; i < a.parties.size(); ++i)
        if (a.parties[i] != b.parties[i])
            return false;
    return true;
}

bool MemeDossierEnregistreur(std::string_view a, std::string_view b)
{
    // Containment both ways forces the same number of parts, hence the same folder.
    return DossierEnglobe(a, b) && DossierEnglobe(b, a);
}

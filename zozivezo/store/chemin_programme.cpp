#include "zozivezo/store/chemin_programme.h"

#include "platform/cp1252.h"
#include "platform/recorder_path.h"

namespace fs = std::filesystem;

namespace {

bool separateur(char c) { return c == '\\' || c == '/'; }

bool avecLecteur(std::string_view t)
{
    const bool lettre = t.size() >= 2 && ((t[0] >= 'a' && t[0] <= 'z') || (t[0] >= 'A' && t[0] <= 'Z'));
    return (lettre && t[1] == ':') || (t.size() >= 2 && separateur(t[0]) && separateur(t[1]));
}

bool partieAdmise(std::string_view partie)
{
    if (partie == "..")
        return false;
    for (char c : partie)
        if (static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
            return false;
    return true;
}

// The program's folder followed by the parts of the text; empty and "." parts are skipped.
std::optional<fs::path> relatif(std::string_view texte, const fs::path& repProgramme)
{
    fs::path chemin = repProgramme;
    bool unePartie = false;
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = debut;
        while (fin < texte.size() && !separateur(texte[fin]))
            ++fin;
        const std::string_view partie = texte.substr(debut, fin - debut);
        if (!partie.empty() && partie != ".") {
            if (!partieAdmise(partie))
                return std::nullopt;
            chemin = zr8::entryNoCase(chemin, partie);
            unePartie = true;
        }
        debut = fin + 1;
    }
    if (!unePartie)
        return std::nullopt;
    return chemin;
}

} // namespace

std::optional<fs::path> CheminFichierProgramme(std::string_view texte, const fs::path& repProgramme)
{
    if (texte.empty())
        return std::nullopt;
    if (avecLecteur(texte))
        return zr8::localPathOfRecorderPath(texte);
    if (texte[0] == '/')
        return fs::path(zr8::cp1252ToUtf8(texte));
    return relatif(texte, repProgramme);
}

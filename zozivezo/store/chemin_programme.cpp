/*
 * Turns a path text into a local path, or into nothing when the text is empty. Drive and
 * double-separator paths go through the recorder path mapping, a path with one leading slash is
 * kept as a local absolute path, and the rest is placed under the program folder.
 */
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

} // namespace

std::optional<fs::path> CheminFichierProgramme(std::string_view texte, const fs::path& repProgramme)
{
    if (texte.empty())
        return std::nullopt;
    if (avecLecteur(texte))
        return zr8::localPathOfRecorderPath(texte);
    // This must follow the test above, which takes the texts starting with two slashes.
    if (texte[0] == '/')
        return fs::path(zr8::cp1252ToUtf8(texte));
    return zr8::localPathUnder(repProgramme, texte);
}

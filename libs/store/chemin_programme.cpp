/*
 * Sorts a configured text by its first characters to choose how it becomes a local path. The empty
 * text is turned away first, because texte[0] is read later.
 */
#include "libs/store/chemin_programme.h"

#include "platform/cp1252.h"
#include "platform/recorder_path.h"
#include "platform/windows_path.h"

namespace fs = std::filesystem;

std::optional<fs::path> CheminFichierProgramme(std::string_view texte, const fs::path& repProgramme)
{
    if (texte.empty())
        return std::nullopt;
    if (zr8::startsWithDrive(texte) || zr8::startsWithShare(texte))
        return zr8::localPathOfRecorderPath(texte);
    if (texte[0] == '/')
        return fs::path(zr8::cp1252ToUtf8(texte));
    return zr8::localPathUnder(repProgramme, texte);
}

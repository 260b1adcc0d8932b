/*
 * Checks the folder named by ZR8_ROOT and reports a refusal on the error stream and, on request,
 * in a box. The text is built in Windows-1252 for the box and converted to UTF-8 for the stream.
 */
#include "libs/store/racine_programme.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/boite_message.h"
#include "platform/cp1252.h"

std::optional<std::string> TexteRacineRefusee()
{
    const char* racine = std::getenv("ZR8_ROOT");
    // An empty variable counts as unset.
    if (!racine || !*racine)
        return std::nullopt;
    std::error_code erreur;
    // With the error code this overload answers false instead of throwing, so a path that cannot
    // be examined is refused too.
    if (std::filesystem::is_directory(racine, erreur))
        return std::nullopt;
    return zr8::ansi("Le dossier du programme \"" + std::string(racine) +
                     "\" (ZR8_ROOT) n'existe pas ou n'est pas un dossier.");
}

bool VerifieRacineProgramme(const std::string& programme, bool boite)
{
    const std::optional<std::string> refus = TexteRacineRefusee();
    if (!refus)
        return true;
    std::fprintf(stderr, "%s: %s\n", programme.c_str(), zr8::cp1252ToUtf8(*refus).c_str());
    if (boite)
        zr8::Boite(*refus, programme, zr8::BoiteOk | zr8::BoiteIconeErreur);
    return false;
}

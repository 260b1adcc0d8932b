/*
 * Fills the texts of an InformationsVersion from a version block. The overload without arguments
 * passes the running program's block to the other, which keeps a copy, has prefixe() build the key
 * path from the block's first translation entry, then looks up one value per name under that path.
 */
#include "zozivezo/pages/dialogs/informations_version.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/bloc_version.h"

namespace {

// "\StringFileInfo\llllcccc\" from the first translation entry: a language id and a code page
// as eight hexadecimal digits; nothing when the entry is missing or malformed.
std::optional<std::string> prefixe(std::string_view bloc)
{
    const auto traduction = zr8::valeurBlocVersion(bloc, "\\VarFileInfo\\Translation");
    if (!traduction || traduction->size() < 8)
        return std::nullopt;
    unsigned langue = 0, pageCode = 0;
    const char* d = traduction->data();
    // Each half must consist of four hexadecimal digits: from_chars stops at the first other
    // character, and its end pointer then falls short. For example "040904e4" gives
    // "\StringFileInfo\040904e4\", 25 characters, which fit texte with the closing zero.
    if (std::from_chars(d, d + 4, langue, 16).ptr != d + 4 || std::from_chars(d + 4, d + 8, pageCode, 16).ptr != d + 8)
        return std::nullopt;
    char texte[32];
    std::snprintf(texte, sizeof texte, "\\StringFileInfo\\%04x%04x\\", langue, pageCode);
    return std::string(texte);
}

} // namespace

void InformationsVersion::Lit() { Lit(zr8::blocVersionProgramme()); }

void InformationsVersion::Lit(std::string_view bloc)
{
    // An empty block changes nothing: the texts, bloc_ and Lu keep their values.
    if (bloc.empty())
        return;
    bloc_.assign(bloc);
    const auto debut = prefixe(bloc_);
    if (!debut)
        return;
    std::pair<const char*, std::string*> cles[] = {
        {"CompanyName", &CompanyName},       {"FileDescription", &FileDescription},
        {"FileVersion", &FileVersion},       {"InternalName", &InternalName},
        {"LegalCopyright", &LegalCopyright}, {"LegalTrademarks", &LegalTrademarks},
        {"OriginalFilename", &OriginalFilename}, {"ProductName", &ProductName},
        {"ProductVersion", &ProductVersion}, {"Comments", &Comments},
    };
    // A key that is not found leaves its text untouched.
    for (auto& [cle, texte] : cles)
        if (auto valeur = zr8::valeurBlocVersion(bloc_, *debut + cle))
            *texte = std::move(*valeur);
    Lu = true;
}

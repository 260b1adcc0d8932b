// libFuzzer target over the INI reader: the input is the file. One key is written into the
// file's first section (or a new one) and the file saved and read again: every other key found
// in the input keeps its value, and the written key reads back.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libs/store/ini/fichier_ini.h"
#include "platform/casefold.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t CoupleMax = 32;
const std::string CleEcrite = "ZR8Fuzz";

using zr8::fuzz::Verifie;

const fs::path& Fichier()
{
    static const fs::path chemin = zr8::fuzz::DossierNeuf("fuzz_ini") / "zr8.ini";
    return chemin;
}

// The (section, key) couples the input seems to hold, read loosely: the reader decides.
std::vector<std::pair<std::string, std::string>> Couples(std::string_view texte)
{
    std::vector<std::pair<std::string, std::string>> couples;
    std::string section;
    while (!texte.empty() && couples.size() < CoupleMax) {
        const std::size_t fin = std::min(texte.find_first_of("\r\n"), texte.size());
        const std::string ligne = RetireBlancs(std::string(texte.substr(0, fin)));
        texte.remove_prefix(std::min(fin + 1, texte.size()));
        if (ligne.starts_with('[') && ligne.find(']') != std::string::npos)
            section = RetireBlancs(ligne.substr(1, ligne.find(']') - 1));
        else if (ligne.find('=') != std::string::npos)
            couples.emplace_back(section, RetireBlancs(ligne.substr(0, ligne.find('='))));
    }
    return couples;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    std::ofstream(Fichier(), std::ios::binary | std::ios::trunc).write(texte.data(), std::streamsize(size));
    const FichierIni avant(Fichier());
    Verifie(avant.Lisible());
    const auto couples = Couples(texte);
    const std::string section = couples.empty() ? "Fuzz" : couples.front().first;
    FichierIni apres(Fichier());
    apres.LitEntier(section, CleEcrite, 0);
    apres.EcritTexte(section, CleEcrite, "valeur");
    Verifie(apres.Enregistre());
    const FichierIni relu(Fichier());
    Verifie(relu.LitTexte(section, CleEcrite, "") == "valeur");
    for (const auto& [s, cle] : couples) {
        if (zr8::equalsNoCase(s, section) && zr8::equalsNoCase(cle, CleEcrite))
            continue;
        Verifie(relu.LitTexte(s, cle, "\x01") == avant.LitTexte(s, cle, "\x01"));
        avant.LitEntier(s, cle, -1);
    }
    return 0;
}

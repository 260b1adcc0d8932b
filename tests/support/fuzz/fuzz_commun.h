#pragma once
// What the fuzz targets share: a check that stops the run, and a folder of their own.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zr8::fuzz {

// A failed check is a finding: libFuzzer keeps the input.
inline void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

// A new empty folder under the temporary folder, named after the target.
inline std::filesystem::path DossierNeuf(const std::string& nom)
{
    std::string modele = (std::filesystem::temp_directory_path() / (nom + "_XXXXXX")).string();
    Verifie(mkdtemp(modele.data()) != nullptr);
    return modele;
}

} // namespace zr8::fuzz

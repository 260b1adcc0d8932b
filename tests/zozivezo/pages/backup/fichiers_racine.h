#pragma once
// The configuration files of a test root with their bytes (the data folder and the program's
// INI; the lock files that writers leave beside their files aside), and the names of the files
// that differ between two such pictures: a report of the bytes would flood the output.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zr8::test {

using Contenus = std::map<std::string, std::string>;

inline Contenus FichiersConfiguration(const std::filesystem::path& racine)
{
    namespace fs = std::filesystem;
    Contenus c;
    for (const auto& e : fs::recursive_directory_iterator(racine / "DONNEES"))
        if (e.is_regular_file() && e.path().extension() != ".lock")
            c[fs::relative(e.path(), racine).string()] = readFile(e.path());
    if (fs::exists(racine / "zozivezo.INI"))
        c["zozivezo.INI"] = readFile(racine / "zozivezo.INI");
    return c;
}

inline std::vector<std::string> Differences(const Contenus& a, const Contenus& b)
{
    std::vector<std::string> d;
    for (const auto& [nom, octets] : a)
        if (!b.count(nom) || b.at(nom) != octets)
            d.push_back(nom);
    for (const auto& [nom, octets] : b)
        if (!a.count(nom))
            d.push_back(nom);
    return d;
}

} // namespace zr8::test

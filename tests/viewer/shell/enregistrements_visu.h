#pragma once
// Parameter files of the viewer's tests, written through the record library.
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

template <class Enregistrement>
void EcritFichier(const std::filesystem::path& fichier, const std::vector<Enregistrement>& enregistrements)
{
    std::string octets;
    for (const Enregistrement& e : enregistrements)
        octets.append(reinterpret_cast<const char*>(e.octets()), Enregistrement::Taille);
    std::filesystem::create_directories(fichier.parent_path());
    zr8::test::writeFile(fichier, octets);
}

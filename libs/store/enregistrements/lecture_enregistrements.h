#pragma once
// Reading a parameter file whole record by whole record from its start, for the programs that
// read the files without keeping the settings program's tables; a short last record ends the
// reading.
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fichier_octets.h"

// The whole records of a file's bytes in file order.
template <class Enregistrement> std::vector<Enregistrement> EnregistrementsDe(const std::string& octets)
{
    std::vector<Enregistrement> enregistrements(octets.size() / Enregistrement::Taille);
    for (std::size_t i = 0; i < enregistrements.size(); ++i)
        std::memcpy(enregistrements[i].octets(), octets.data() + i * Enregistrement::Taille, Enregistrement::Taille);
    return enregistrements;
}

// The file's records in file order; none when the file cannot be opened or read.
template <class Enregistrement>
std::optional<std::vector<Enregistrement>> LitEnregistrements(const std::filesystem::path& fichier)
{
    auto octets = zr8::readFileBytes(fichier);
    if (!octets)
        return std::nullopt;
    return EnregistrementsDe<Enregistrement>(*octets);
}

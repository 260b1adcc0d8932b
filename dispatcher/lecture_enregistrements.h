#pragma once
// Reading a parameter file whole record by whole record from its start; a short last record
// ends the reading.
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The file's bytes; none when it cannot be opened or read.
std::optional<std::string> LitOctetsFichier(const std::filesystem::path& fichier);

template <class Enregistrement>
std::optional<std::vector<Enregistrement>> LitEnregistrements(const std::filesystem::path& fichier)
{
    auto octets = LitOctetsFichier(fichier);
    if (!octets)
        return std::nullopt;
    std::vector<Enregistrement> enregistrements(octets->size() / Enregistrement::Taille);
    for (std::size_t i = 0; i < enregistrements.size(); ++i)
        std::memcpy(enregistrements[i].octets(), octets->data() + i * Enregistrement::Taille,
                    Enregistrement::Taille);
    return enregistrements;
}

#pragma once
// Default labels of new records: a prefix followed by the smallest number n from 1 whose label
// no record in use has, compared without regard to case (Windows-1252 folding).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The label cut to `largeur` characters, as the record's field keeps it.
std::string LibelleParDefaut(
    const std::string& prefixe, const std::vector<std::string_view>& utilises, std::size_t largeur = 20);

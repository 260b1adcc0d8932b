#pragma once
// The configuration files the stand-in hands to a viewer that downloads its site data: a
// relative recorder path (".\name" of its root folder, ".\DONNEES\name" and the files below
// DONNEES, such as its PLANS, BOUTONS and CONSIGNES folders), mapped below the stand-in's own
// root only. Any other text, or a ".." part, is not such a file.
#include <filesystem>
#include <optional>
#include <string_view>

// True for a text that begins with ".\": it is answered from the root or not at all.
bool CheminRelatifRacine(std::string_view cheminEnregistreur);

// Where the text leads under `racine`: the path of an existing regular file, a refusal, or (a
// file the root may hold but does not) neither.
struct FichierRacine {
    std::optional<std::filesystem::path> local;
    bool refuse = false;
};
FichierRacine FichierSousRacine(std::string_view cheminEnregistreur, const std::filesystem::path& racine);

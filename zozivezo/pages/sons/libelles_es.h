#pragma once
// The labels file of an input/output device: "<label>.csv" in the data folder, also read by
// the viewer. One line per number 1 to 136: input name, TAB, output name, TAB, CR LF
// (Windows-1252, each name at most 100 characters).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

constexpr int NbLibellesES = 136;
constexpr std::size_t LongueurLibelleES = 100;

struct LibelleES {
    std::string Entree;
    std::string Sortie;
};
using LibellesES = std::array<LibelleES, NbLibellesES>;

// The file of the device `libelle` in `donnees`: the label as it stands (trailing blanks
// kept) with ".csv", every path separator made "_", found without regard to case when a file
// of that name exists. None when the label makes no file name.
std::optional<std::filesystem::path> FichierLibellesES(const std::filesystem::path& donnees, std::string_view libelle);

// Reads a labels file: lines of at most 299 characters, CR and LF taken off; a line without
// TAB leaves its row empty; the input name is the text before the first TAB, the output name
// the text up to the second one (empty without a second TAB), each cut to 100 characters.
// A missing file gives empty names.
LibellesES LitLibellesES(const std::filesystem::path& fichier);

// The file's content: the 136 lines, a TAB, CR or LF inside a name written as a blank.
std::string FormateLibellesES(const LibellesES& libelles);

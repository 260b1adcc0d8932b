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

enum class RenommageLibellesES {
    Fait,        // the file now bears the new label's name
    SansFichier, // the old label had no file (or either label makes no file name): nothing to do
    CibleExiste, // a file of the new name is there and was not to be replaced: nothing done
    Echec,       // the rename failed (errno set): the old file is as it was
};

// Gives the labels file of the device `ancien` the name of `nouveau`, in one rename: over a
// file of that name only with `remplace`.
RenommageLibellesES RenommeLibellesES(const std::filesystem::path& donnees, std::string_view ancien,
                                      std::string_view nouveau, bool remplace);

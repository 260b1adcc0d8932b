#pragma once
// The camera page's model and compression lists, without widgets: the lines of "modeles.lst"
// (DEVICES folder) as list entries, and the compressions a model offers. A camera record stores
// the model's line number, never a list position: the list is shown sorted by label.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CapacitesModele;

struct ModeleListe {
    std::string libelle; // the first ";" field of the line
    int32_t numero = 0;  // the line, from 0 (every line counts)
    std::string fichier; // the second ";" field, without its trailing blanks
};

// Every line of "modeles.lst" read in lines of up to 255 characters, in file order; nothing when
// the file cannot be read.
std::optional<std::vector<ModeleListe>> LitListeModeles();
// The order of the shown list: label without regard to case, then line.
void TrieModeles(std::vector<ModeleListe>& modeles);

struct CompressionListe {
    const char* nom;
    int32_t code; // 0 MPEG-4, 1 MJPEG, 2 H.264
};

inline constexpr int32_t CodeMpeg4 = 0, CodeMjpeg = 1, CodeH264 = 2;

// "Mpeg4", "MJpeg", "H264", in that order, only those the model offers.
std::vector<CompressionListe> CompressionsOffertes(const CapacitesModele& capacites);
// MJPEG when offered, else MPEG-4, else H.264; -1 when the model offers none.
int32_t CompressionParDefaut(const CapacitesModele& capacites);

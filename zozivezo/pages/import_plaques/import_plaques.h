#pragma once
// The import of a text file of plates into the known-plate table, without a window: one plate
// per line, each normalised to its capitals and digits, given the same cameras and the Wiegand
// number 0 (the plate page proposes one later). The table in memory changes; the configuration's
// save writes it.
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t LongueurLigneImport = 299; // a longer line is read in chunks
inline constexpr std::size_t NbCamerasImport = 10;

// Rewrites `texte` in place: upper case, then only "0" to "9" and "A" to "Z" kept, in order.
void NormalisePlaqueImport(char* texte);

// The next line of `fichier` without its line end (CR LF or LF), or its next chunk of 299
// characters; false at the end of the file. A last line without a line end is read whole.
bool LitLigneImport(std::istream& fichier, std::string& ligne);

struct ResultatImport {
    int ajoutees = 0;
    int ignorees = 0;         // lines whose plate the table already held
    bool tablePleine = false; // lines were left unread because the table holds 5,000 plates
};

// Steps 6 and 7 of the import on the plate table: emptied first when `remplacer`; then each line
// normalised and cut to 20 characters, skipped when a plate of the table (those imported now
// included) equals it without regard to case, otherwise appended with the next id, `cameras`
// (at most 10) and the Wiegand number 0.
ResultatImport ImportePlaques(std::istream& fichier, bool remplacer, std::span<const int32_t> cameras);

// Step 3: the camera ids of the chosen list lines, in order, at most 10: each line's third TAB
// field, trimmed; a field that is not a number, or a negative id, is skipped.
std::vector<int32_t> CamerasImport(std::span<const std::string> lignesChoisies);

// A line of the dialog's camera list: the label left-aligned in 100 characters, " \t0 \t", the id.
std::string LigneCameraImport(const std::string& libelle, int32_t id);

#pragma once
// The ticket line codes of "leo.ini" (program folder): per 4-character code a colour letter and
// the bold, strike-out, cancel and minus flags that style a kind-0 ticket's memos and lines.
#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string_view>
#include <vector>

inline constexpr int MaxCodesLeo = 500;

struct CodeLeo {
    char Code[5] = {};
    char Couleur = 0; // 'B' the look's font colour, 'J' yellow, 'R' red, 'V' green, any other: 0
    uint8_t Gras = 0, Barre = 0, Annule = 0, MoinsUn = 0;
};

struct CodesLeo {
    std::vector<CodeLeo> Codes; // NbCodesLeo entries, at most 500
};

// What a code gives a memo or a line: colour 0 and no flag when the code is unknown.
struct StyleLeo {
    int32_t Couleur = 0; // Windows colour value 0x00BBGGRR
    bool Gras = false, Barre = false, Annule = false, MoinsUn = false;
};

// Reads the table: the first line is a heading; a line is taken only when its first TAB is at
// offset 4, then its TAB-ended fields are the colour letter, "OUI" for bold, strike-out and
// cancel, and the rest of the line beginning "OUI" for minus. A field without a TAB after it
// ends the line (the entry still counts). Lines are cut to 499 characters; lines beyond the
// 500th entry are ignored.
CodesLeo LitCodesLeo(std::istream& lignes);
// The same from a file; a missing file gives an empty table.
CodesLeo LitFichierCodesLeo(const std::filesystem::path& fichier);

// The colour of a letter, 'B' giving `couleurPolice`.
int32_t CouleurLettreLeo(char lettre, int32_t couleurPolice);

// Looks `code` (its first 4 characters) up without regard to case; false and an empty style
// when it is not in the table.
bool ChercheCodeLeo(const CodesLeo& table, std::string_view code, int32_t couleurPolice, StyleLeo& style);

// The viewer's table, loaded once at start.
CodesLeo& TableCodesLeo();

#pragma once
// The measures lines without widgets: the hand-off files in DONNEES ("mesures_<camera>.tmp" from
// the dispatcher, "mesures_mag_<pane>_<counter>.tmp" from the playback threads), the reading of a
// "ZR8_MESURES;" line and the edit of one numbered line of a window's text.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t LongueurMaxMemoMesures = 4999;
inline constexpr std::size_t LongueurTexteMesure = 1400;
inline constexpr std::size_t LongueurNumeroLigne = 20;

std::filesystem::path CheminMesuresLive(const std::filesystem::path& donnees, int32_t camera);
std::filesystem::path CheminMesuresLecture(const std::filesystem::path& donnees, int voie, int32_t compteur);

// What a hand-off file gives: the line number k (the field's value - 1) and the text, each from
// the last line that held it; either may be missing.
struct LigneMesures {
    std::optional<int32_t> Ligne;
    std::optional<std::string> Texte;
};

// A hand-off file read by reads of 1,499 characters: after "ZR8_MESURES;" the camera field is
// skipped, the line number field (cut to 20) overwrites k and the text field (cut to 1,400)
// overwrites the text; a read without one of those ';' stops there.
LigneMesures LitFichierMesuresTexte(std::string_view contenu);

// The window's text once line k (from 0) is set to `texte`: k < 0 empties it; otherwise the text
// (at most 4,999 characters) gets blank lines (" ") up to k lines and the text as line k, or line
// k replaced, and is cut to 4,999 characters. Appending stops once the text would pass 4,999
// characters (the line is then dropped). Lines are separated by '\n'.
std::string EditeLigneMesures(std::string_view memo, int32_t k, std::string_view texte);

// "ZR8_MESURES;%d;%d;" with the text and ';': a playback hand-off file.
std::string ContenuMesuresLecture(int32_t camera, int32_t ligne, std::string_view texte);

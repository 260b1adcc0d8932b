#pragma once
// The camera page's text rules, without widgets. A camera label names the camera's picture files
// and, in lower case, its storage folder: it holds no blank and none of ten characters.
#include <string>
#include <string_view>

// Backslash, slash, colon, asterisk, question mark, apostrophe, double quote, less-than,
// greater-than and vertical bar.
inline constexpr std::string_view CaracteresInterditsLibelle = "\\/:*?'\"<>|";

struct LibelleFiltre {
    std::string texte;
    bool caracteresRemplaces = false; // one of the ten characters was there (pasted)
};

// The ten characters become blanks, then every blank becomes "_" (the text taken up to 100
// characters).
LibelleFiltre FiltreLibelle(const std::string& texte);
// A label that would name its storage folder's parent or itself: "." and "..".
bool LibelleRefuse(const std::string& libelle);
// The address without its colons; retire tells whether one was there.
std::string FiltreAdresse(const std::string& adresse, bool& retire);

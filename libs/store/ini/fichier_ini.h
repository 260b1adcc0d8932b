#pragma once
// A Windows INI file read and written the way the class library's INI object does it:
// sections and keys found without regard to case (the first occurrence counts), values taken
// raw (blanks around them removed, one pair of enclosing quotes dropped), every other line kept
// as it is and in its order when the file is written back. A missing file reads as empty.
// Texts are Windows-1252 bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The text without the blanks and control characters at both ends.
std::string RetireBlancs(const std::string& s);

class FichierIni {
public:
    explicit FichierIni(std::filesystem::path chemin);

    // False when the file exists but could not be read.
    bool Lisible() const { return lisible_; }
    const std::filesystem::path& Chemin() const { return chemin_; }

    std::string LitTexte(const std::string& section, const std::string& cle, const std::string& defaut) const;
    // A decimal integer, or hexadecimal written "0x..." or "$..."; the default for any other text.
    int32_t LitEntier(const std::string& section, const std::string& cle, int32_t defaut) const;

    // Replaces the key's value, or adds the key at the end of its section, or the section at
    // the end of the file. A value stops at its first line end.
    void EcritTexte(const std::string& section, const std::string& cle, const std::string& valeur);
    void EcritEntier(const std::string& section, const std::string& cle, int32_t valeur);
    // Removes the key's line from its section; false when there was none.
    bool SupprimeCle(const std::string& section, const std::string& cle);

    // Writes the lines back with CR LF, replacing the file in one step. False on failure.
    bool Enregistre() const;

private:
    struct Position {
        size_t debutSection; // line of the section header
        size_t finSection;   // first line after the section
    };
    std::optional<Position> chercheSection(const std::string& section) const;
    std::optional<size_t> chercheCle(const Position& position, const std::string& cle) const;

    std::filesystem::path chemin_;
    std::vector<std::string> lignes_;
    bool lisible_ = true;
};

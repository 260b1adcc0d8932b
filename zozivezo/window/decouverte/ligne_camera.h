#pragma once
// One line of the discovery list: brand, model, MAC and IP address in columns of 20 characters
// separated by one blank, then the HTTP port. Consumers read the columns back by position.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CameraTrouvee {
    std::string marque;
    std::string modele;
    std::string mac;
    std::string ip;
    int32_t port = 0;
};

constexpr std::size_t ColonneMarque = 0;
constexpr std::size_t ColonneModele = 21;
constexpr std::size_t ColonneMac = 42;
constexpr std::size_t ColonneIp = 63;
constexpr std::size_t ColonnePort = 84;

// "%-20.20s %-20.20s %-20.20s %-20.20s %d" (a text stops at its first NUL).
std::string LigneCameraTrouvee(const CameraTrouvee& camera);

// The 20 characters of a column (fewer at the end of a short line, none past it).
std::string Colonne(std::string_view ligne, std::size_t debut);
// The column cut at its first blank.
std::string ColonneCoupee(std::string_view ligne, std::size_t debut);
// The column without its trailing blanks.
std::string ColonneSansBlancs(std::string_view ligne, std::size_t debut);
// The port column read as a decimal number (0 when absent).
int32_t PortLigne(std::string_view ligne);

// Removes the trailing blanks of a text in place.
void SupprimeBlancsFin(std::string& texte);

// The brand family of a line (0 the maker's own cameras and unknown brands).
int FamilleMarque(std::string_view ligne, bool marqueBrenvik);

// True when a line's MAC column, cut at its first blank, equals mac exactly.
bool CameraDejaListee(const std::vector<std::string>& lignes, std::string_view mac);
// True when two lines have the same IP column (cut at its first blank).
bool VerifieConflitsIP(const std::vector<std::string>& lignes);

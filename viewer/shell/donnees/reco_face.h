#pragma once
// What the face window keeps and reads without a widget: the twenty-line ring of recognitions,
// the dispatcher's hand-off file "recoface.tmp" and the time a picture's name ends with.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr int NombreLignesRecoFace = 20;
inline constexpr std::size_t LargeurNomRecoFace = 100; // the name, padded with blanks
inline constexpr std::size_t LongueurCheminRecoFace = 400;

struct Reconnaissance {
    std::string Nom;    // at most 100 characters
    std::string Chemin; // the face engine's path of the picture, at most 400 characters
};

// The list line of a recognition: "%-100.100s%.400s" of the name and the path.
std::string LigneRecoFace(const Reconnaissance& r);
// The path of a list line: its text from character 101; empty for a shorter line.
std::string CheminDeLigne(const std::string& ligne);

// The recognition of one read of the hand-off file: "ZR8_RECOFACE;" anywhere, a field not used,
// a numeric field, the name, each ended by ';', then the path. Nothing when a ';' is missing.
std::optional<Reconnaissance> LitReconnaissance(const std::string& lecture);

// "recoface.tmp" of the data folder.
std::filesystem::path FichierRecoFace(const std::filesystem::path& donnees);
// The recognitions of the hand-off file in file order (lines lose CR and LF; a line is read 299
// characters at a time), then the file deleted, also when it could not be opened.
std::vector<Reconnaissance> LitReconnaissancesRemises(const std::filesystem::path& fichier);

// "hh:mm:ss" of a picture path that ends with the time of the recognition ("..._14-07-02.jpg");
// nothing for a path shorter than 23 characters.
std::optional<std::string> HeureDeChemin(const std::string& chemin);

// The twenty lines used as a ring: each new line overwrites the oldest. Emptying the lines keeps
// the place of the next one.
class AnneauRecoFace {
public:
    using Lignes = std::array<std::string, NombreLignesRecoFace>;
    const Lignes& Contenu() const { return lignes_; }
    int ProchaineLigne() const { return prochaine_; }
    // Writes `ligne` at the next place and returns that place.
    int Ecrit(const std::string& ligne);
    void Vide();

private:
    Lignes lignes_{};
    int prochaine_ = 0;
};

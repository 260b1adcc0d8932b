#pragma once
// The two players of the comparison dialog: what each plays (a camera's recording from a date
// and time, or a film file) and how. Program-wide, so that the list choice and the film survive
// from one opening of the dialog to the next. Every field is read and written under the main
// lock, through the two functions below.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct JoueurComparaison {
    int32_t Choix = 0;        // item of the player's list
    uint8_t ModeFilm = 0;     // 1: a film file, 0: a camera
    std::string CheminFilm;   // at most 300 characters
    int32_t DureeFilm = 0;    // seconds
    int32_t PositionFilm = 0; // seconds, requested or last shown
    std::string DateTexte;    // "dd-mm-yyyy", at most 20 characters
    int32_t Heure = 0, Minute = 0, Seconde = 0;
    double Vitesse = 1.0;     // 1.0 normal, 0.02 slow motion
    uint8_t Ralenti = 0;
    uint8_t Superposition = 0; // blends its pictures with the other player's
    uint8_t Demarre = 0;       // Play pressed since the player last stopped
};

inline constexpr int NombreJoueursComparaison = 2;
inline constexpr std::size_t LongueurCheminFilm = 300, LongueurDateComparaison = 20;
inline constexpr double VitesseNormale = 1.0, VitesseRalentie = 0.02;

// A copy of player 0 or 1, taken under the main lock.
JoueurComparaison CopieJoueurComparaison(int joueur);
// Changes player 0 or 1 in one step under the main lock (texts cut to their width afterwards).
void ModifieJoueurComparaison(int joueur, const std::function<void(JoueurComparaison&)>& change);

// The film header: the picture count and the duration in milliseconds (little-endian int32).
struct EnteteFilm {
    int32_t NbImages = 0;
    int32_t DureeMs = 0;
};
// Nothing when the file cannot be opened or is shorter than 8 bytes.
std::optional<EnteteFilm> LitEnteteFilm(const std::filesystem::path& fichier);

// The ".pcm" side file of a film: the path with its last three characters replaced; nothing for
// a path of 3 characters or fewer.
std::optional<std::string> FichierSonFilm(const std::string& chemin);

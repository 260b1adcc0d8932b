#pragma once
// The files of the ticket windows in DONNEES: the hand-off files of one ticket ("caisse%d_%d.tmp"
// from the dispatcher, "caisse_mag%d.tmp" from the playback threads) and the position file of a
// window pair ("caisse%d.ini").
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

std::filesystem::path CheminTicketLive(const std::filesystem::path& donnees, int fenetre, int numero);
std::filesystem::path CheminTicketLecture(const std::filesystem::path& donnees, int code);
std::filesystem::path CheminPositionCaisse(const std::filesystem::path& donnees, int fenetre);

// The text of a hand-off file (up to its first NUL); nothing when it is missing or unreadable,
// or when the file or its text lies outside 20..5000 bytes (the file then stays).
std::optional<std::string> LitTicketRemis(const std::filesystem::path& fichier);

struct PositionFenetre {
    int32_t Gauche = 0, Haut = 0, Hauteur = 0, Largeur = 0;
    bool operator==(const PositionFenetre&) const = default;
};
inline constexpr PositionFenetre PositionParDefaut{0, 0, 200, 400};

// Lines of at most 299 characters set in turn left, top, height and width (decimal); values the
// file lacks keep those of `actuelle`; a missing file gives `sansFichier`.
PositionFenetre LitPositionFenetre(const std::filesystem::path& fichier, const PositionFenetre& actuelle,
                                   const PositionFenetre& sansFichier = PositionParDefaut);
// Writes left, top, height and width, one "%d\r\n" each, replacing the file; only for a position
// with left and top 0 or more and a height and width above 0. False when nothing was written.
bool EcritPositionFenetre(const std::filesystem::path& fichier, const PositionFenetre& position);
// The same for any position.
bool EcritPositionQuelconque(const std::filesystem::path& fichier, const PositionFenetre& position);

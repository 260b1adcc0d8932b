#pragma once
// The access keypad events without widgets: the hand-off files in DONNEES ("clavier.tmp" from the
// dispatcher, "clavier_mag.tmp" from the playback threads), the position file of a window pair
// ("clavier%d.ini"), the reading of an event line and the windows' captions.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/recordings/position_magneto.h"

inline constexpr std::size_t LongueurNomAcces = 20;
inline constexpr std::size_t LongueurTexteClavier = 40;

std::filesystem::path CheminClavierLive(const std::filesystem::path& donnees);
std::filesystem::path CheminClavierLecture(const std::filesystem::path& donnees);
std::filesystem::path CheminPositionClavier(const std::filesystem::path& donnees, int fenetre);

// The successive reads of a text file through a buffer of `taille` characters: each ends after a
// line feed or once `taille` characters were taken.
std::vector<std::string_view> LecturesTexte(std::string_view contenu, std::size_t taille);

// What an event line gives: the access-control point's name (20 characters at most) and its two
// texts (40 each).
struct EvenementClavier {
    std::string Nom, Texte1, Texte2;
    bool operator==(const EvenementClavier&) const = default;
};

// The three ';'-ended fields at the start of `champs`, each cut to its width; nothing when one
// of the ';' is missing.
std::optional<EvenementClavier> LitChampsClavier(std::string_view champs);

// A hand-off file read by reads of 299 characters: after "CLAVIER;" each field overwrites the
// earlier lines' value as far as the line holds its ';' (a line without the name's or the first
// text's ';' stops there; one without the second text's ';' keeps the earlier second text).
EvenementClavier LitFichierClavierTexte(std::string_view contenu);

// "CLAVIER;%.20s;%.40s;%.40s;": the playback hand-off line.
std::string LigneClavierLecture(const EvenementClavier& evenement);

// Captions: live "le dd/mm/yyyy à hh:nn:ss" of the local time `instant`, playback "le %.20s à
// %02d:%02d:%02d" of the playback position (Windows-1252 text).
std::string TitreClavierLive(std::time_t instant);
std::string TitreClavierLecture(const PositionLecture& position);

#pragma once
// The banner colours of the panes' title bars: up to 10 colours per pane, collected from the
// dispatcher's start and end notifications of a camera's input alarms; the first colours the
// pane's title bar. Each change writes a journal line. Main thread only; no Qt: the title bars
// are reached through the caller's functions.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

inline constexpr int VoiesBandeau = 16;
inline constexpr int MaxCouleursBandeau = 10;

struct CouleursBandeauVoies {
    std::array<int32_t, VoiesBandeau> NbCouleursBandeau{};
    std::array<std::array<int32_t, MaxCouleursBandeau>, VoiesBandeau> CouleursBandeau{};
};

CouleursBandeauVoies& BandeauxVisu();

struct TitresBandeau {
    std::function<bool(int voie)> Existe;                       // the title bar "Titre<voie + 1>"
    std::function<void(int voie, int32_t couleur)> Colore;      // 0x00BBGGRR
    int32_t CouleurDefaut = 0;                                  // the look's banner colour
};

// Kind 17: the colour of <camera>.col joins the list of the first pane showing the camera.
void DebutCouleurBandeau(uint32_t lParam, const std::filesystem::path& donnees, const TitresBandeau& titres,
                         CouleursBandeauVoies& b = BandeauxVisu());
// Kind 18: the colour of <camera>.cal leaves the lists of the panes showing the camera.
void FinCouleurBandeau(uint32_t lParam, const std::filesystem::path& donnees, const TitresBandeau& titres,
                       CouleursBandeauVoies& b = BandeauxVisu());
// Once a second in live mode: each pane's first colour from <camera>.ban.
void MajCouleursBandeaux(const std::filesystem::path& donnees, const TitresBandeau& titres,
                         CouleursBandeauVoies& b = BandeauxVisu());

#pragma once
// The digital zoom a pane's video panel applies before each picture, from the pane record.
#include <cstdint>
#include <optional>

struct FicheVoie;

struct CadreZoom {
    int32_t gauche = 0, haut = 0, largeur = 100, hauteur = 100; // percent
    bool operator==(const CadreZoom&) const = default;
};

// What a zoom not drawn by hand gives: live, a square around its point by its level; in
// playback nothing, and the zoom is switched off.
enum class ZoomParNiveau { Carre, Eteint };

// The frame to apply now, or none when nothing changed; updates ZoomRaz, ZoomManuel,
// ZoomApplique (and ZoomActif for `Eteint`). The caller holds the pane's lock.
std::optional<CadreZoom> ZoomAAppliquer(FicheVoie& voie, ZoomParNiveau parNiveau = ZoomParNiveau::Carre);

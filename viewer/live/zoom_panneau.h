#pragma once
// The digital zoom a pane's video panel applies before each picture, from the pane record.
#include <cstdint>
#include <optional>

struct FicheVoie;

struct CadreZoom {
    int32_t gauche = 0, haut = 0, largeur = 100, hauteur = 100; // percent
    bool operator==(const CadreZoom&) const = default;
};

// The frame to apply now, or none when nothing changed; updates ZoomRaz, ZoomManuel and
// ZoomApplique. The caller holds the pane's lock.
std::optional<CadreZoom> ZoomAAppliquer(FicheVoie& voie);

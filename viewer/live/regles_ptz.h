#pragma once
// The PTZ panel's values without widgets: the panel's state in the viewer, the eight directions
// of its button grids, the centring points, the continuous-move values, the models without
// diagonal moves, and the name of a live photo.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "viewer/base/plages_horaires.h"

// The PTZ panel's state (main thread only); the panel's existence is Live().PanneauPTZOuvert.
struct EtatPtz {
    int32_t VoiePtz = -1;                   // the pane the panel drives
    uint8_t DefinitionPresetAutorisee = 0;  // the user may store presets
    std::array<uint8_t, 16> RondeActive{};  // the patrol schedule of the pane's camera, as last set
    int32_t VitesseRapide = 40;             // continuous-move speed with "Rapide" ticked
    int32_t VitesseLente = 20;
};
EtatPtz& Ptz();

// The cells of a 3 x 3 grid without its centre, in the order of the panel's buttons.
enum class DirectionPtz { HautGauche, Haut, HautDroite, Gauche, Droite, BasGauche, Bas, BasDroite };

// What a request puts in PtzX, PtzY, PtzH and PtzW.
struct ValeursPtz {
    int32_t X = 0, Y = 0, H = 0, W = 0;
    bool operator==(const ValeursPtz&) const = default;
};

// The centring point of a picture largeur x hauteur at the quarter positions (H = hauteur,
// W = largeur).
ValeursPtz PointCentrage(DirectionPtz d, int32_t largeur, int32_t hauteur);
// A continuous move at speed s: positive X is right, positive Y is up; H = 2|X| + 1, W = 2|Y| + 1.
ValeursPtz ValeursMouvement(DirectionPtz d, int32_t vitesse);
// The camera models (lines of the model list) that move in four directions only.
bool DiagonalesMasquees(int32_t modele);

// The live photo's path: "<camera> dd-mm-yyyy hh-nn-ss.jpg" in dossier, the camera name cut to 30
// characters and made a plain file name; nullopt when no name can be made.
std::optional<std::string> NomPhoto(const std::string& dossier, const char* nomCamera, const MomentLocal& m);

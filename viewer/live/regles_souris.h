#pragma once
// The mouse rules of the panes that need no window: the camera-right test of a pane, the
// one-second rule of the double-click, the clamp of a zone frame to its pane, one step of a
// zoom drag, the panes a dispatcher zoom applies to, and the placing of a playback mark.
#include <cstdint>

#include "libs/store/enregistrements/parametres_utilisateur.h"

struct FicheVoie;

// Bytes of a camera-right row.
inline constexpr int OctetDroitPtz = 6, OctetDroitEnregistrement = 8, OctetDroitPreset = 9;

struct ContexteDroitCamera {
    bool DansPlage = true;     // the user's schedule allows now
    bool AccesLibre = false;   // every right granted
    bool CleGlobale = false;   // multi-site with a general server: rows hold global keys
    const ParametresUtilisateur* Utilisateur = nullptr;
};

// The first camera-right row whose key matches decides through its byte `octet`.
bool DroitCamera(const ContexteDroitCamera& c, int32_t cleCamera, int32_t cleGlobale, int octet);
// The same for pane `voie` of the pane table, from the logged-on user and the viewer's state.
bool DroitCameraVoie(int voie, int octet);

// The one-second rule: true, with `dernier` = t, unless t is less than a second after
// `dernier` (a clock value below the stored one is accepted).
bool DoubleClicAccepte(int64_t& dernier, int64_t t);
// A release within half a second after the last accepted double-click is ignored.
bool RelacheIgnoree(int64_t dernier, int64_t t);

// The end of a zone frame released at (x, y) on a pane box placed at (gauche, haut) of size
// largeur x hauteur: the corner in mosaic-area coordinates and the release point, both clamped
// to the box's right and bottom edges.
struct FinCadre {
    int32_t FinX = 0, FinY = 0, RelacheX = 0, RelacheY = 0;
    bool operator==(const FinCadre&) const = default;
};
FinCadre BorneCadre(int32_t x, int32_t y, int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur);

// A frame of 10 pixels or less in either direction shows no zone dialog.
bool CadreAffichable(int32_t largeur, int32_t hauteur);

// One step of a zoom drag: the window (percent) moves by at most 1 per axis against the
// pointer's move (dx, dy); moves of 5 pixels or less do nothing.
struct FenetreZoom {
    int32_t X = 0, Y = 0, Largeur = 100, Hauteur = 100;
    bool operator==(const FenetreZoom&) const = default;
};
void PasGlisserZoom(FenetreZoom& z, int32_t dx, int32_t dy);

// A dispatcher zoom for camera `cle` applies to this pane: live H.264, not JPEG, not zoomed.
bool ZoomDispatcherApplicable(const FicheVoie& v, int32_t cle);

// A mark from (x0, y0) to (x, y): its box relative to the picture and its diagonal.
struct PlacementRepere {
    int32_t Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
    bool Descendante = true; // top-left to bottom-right, else bottom-left to top-right
    bool operator==(const PlacementRepere&) const = default;
};
PlacementRepere PlaceRepere(int32_t x, int32_t y, int32_t x0, int32_t y0);

#pragma once
// The intake of the PTZ sender: the requests raised in DemandePTZ, taken under the camera lock,
// at most one pan/tilt request and one other request per call, with the auto-return to preset 1
// and the pulse stops that fall due.
#include <cstdint>

class TH_RecupVideo;

// Milliseconds after a Dahua zoom pulse started before its stop is sent.
constexpr int64_t DureePulseZoomDahuaMs = 300;

struct DemandesPtz {
    bool deplacement = false;
    bool arret = false;
    bool zoomZone = false;
    bool zoomAvant = false;
    bool zoomArriere = false;
    bool allerPreset = false;
    bool memorisePreset = false;
    bool finDeplacement = false; // action 7 is due
    bool arretZoom = false;      // action 8 is due
    // Point and size of a move or area zoom taken in this call, else 0.
    int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
    // Preset number on the wire of a goto or store taken in this call, else 0.
    int32_t preset = 0;

    // Something goes out: an area zoom of a size of at least 1, or any other request.
    bool aEnvoyer() const;
};

// Takes the requests of one call (the camera lock is held only inside).
DemandesPtz PrendDemandesPTZ(TH_RecupVideo& objet);

#pragma once
// What the camera tree, the camera assignment and the camera cycle ask of the main window:
// its controls, reached through hooks the window sets (each may be left empty), and the
// selection state of the tree. Main thread only.
#include <cstdint>
#include <functional>

struct LiensArbre {
    std::function<bool()> BoutonToutSon;   // the all-sound button is down; up when empty
    // The sound icons of display slot `emplacement` (1..16): "Son%d" and "NoSon%d" shown or not.
    std::function<void(int emplacement, bool son, bool noSon)> IconesSon;
    std::function<void()> SelectionneRacineCameras; // the tree's camera root node selected
    std::function<void()> RafraichitArbre;
    std::function<void()> RazBarreHeures;           // the hour bar is coloured again next time
    std::function<void()> ArmeTimerInitTaille;
    std::function<void()> ArmeTimerInitMonitoring;
    std::function<void()> ArmeTimerVignette;        // 250 ms
    std::function<void()> FermeVignette;            // the thumbnail hidden (broadcast)
    std::function<void(int voie)> LibereBoutonsPlan; // the plan controls of a pane freed
    std::function<bool()> LectureEnCours;           // playback is running
    std::function<bool()> PhotoEnCours;             // a live photo is being taken
};

LiensArbre& Liens();

// State of the tree beside the selections of selection.h.
struct EtatArbre {
    int32_t SourisArbreX = 0, SourisArbreY = 0; // last mouse position over the tree
    int32_t EcranCycle = 0;       // screen shown by the camera cycle
    uint8_t PlanVisibleEcran = 0; // the last screen loaded put a plan into a pane
};

EtatArbre& Arbre();

// Helpers over the hooks with their defaults.
void FermeVignetteArbre();

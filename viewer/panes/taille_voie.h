#pragma once
// The sizing of a pane's contents inside its scroll box: the picture, the video panel and the
// title-bar icons, from the pane's state and the "T. réelle", "Ajuster" and "Masquer les
// bandeaux" boxes. Pure functions: the main window applies the result to its controls.
#include <array>
#include <optional>

struct EtatTailleVoie {
    bool MasquerBandeaux = false;
    bool TailleReelle = false;
    bool Ajuster = false;
    int CodeMosaique = 0;
    int Voie = 0;
    bool AffichePlan = false;
    bool VoieActive = false;
    int NumeroCamera = -1;
    bool ZoomActif = false;
    int BoiteLargeur = 0, BoiteHauteur = 0; // the scroll box
    int ImageLargeur = 0, ImageHauteur = 0; // the picture's bitmap
};

// Height of the title bar inside the pane: 0 when the banners are hidden.
int HauteurTitre(const EtatTailleVoie& e);

// What happens to the picture control; a field left empty keeps the control's value.
struct TailleImage {
    bool BarresDefilement = false;
    bool Stretch = true;
    bool AutoSize = false;
    std::optional<int> Left, Top, Width, Height;
};

TailleImage CalculeTailleImage(const EtatTailleVoie& e);

// The video panel of a pane shown on it: nothing to do, the real video size, or fitted into the
// box with its aspect kept unless zoomed or "Ajuster".
struct TaillePanneauVideo {
    enum Genre { Inchange, TailleVideo, Ajuste } Genre = Inchange;
    bool BarresDefilement = false;
    int Left = 1, Top = 0, Width = 0, Height = 0; // Width and Height only when Ajuste
    bool AspectRatio = true;
};

TaillePanneauVideo CalculeTaillePanneauVideo(const EtatTailleVoie& e);

// The title-bar icons, placed at the title's width less their distance from the right edge.
struct IconeTitre {
    const char* Nom;
    int DistanceDroite;
};
inline constexpr std::array<IconeTitre, 11> IconesTitre{{{"Rec", 22}, {"NoRec", 22}, {"Alarme", 38},
    {"NoAlarme", 38}, {"Son", 54}, {"NoSon", 54}, {"Photo", 70}, {"Zoom", 86}, {"P", 110}, {"L", 137},
    {"CPU", 164}}};

#pragma once
// The mosaic state of the main window and what the mosaic choice asks of the window. The code on
// screen is Live().MosaiqueCourante and its pane count NombreVoiesMosaique; the remembered
// screen is Live().MemoireMosaique with Live().MemoireSites. Main thread only, but for the flag
// the joystick thread reads.
#include <atomic>
#include <cstdint>

struct EtatMosaique {
    int32_t MosaiqueChoisie = -1;          // the code given to the last mosaic choice
    uint8_t AutoRemplissageDepuisDeux = 0; // automatic filling starts at the second pane
    uint8_t VueQualiteOptimale = 0;        // the optimal-quality view has been used; stays set
    // The pane-selection state the mosaic choice resets.
    uint8_t VueAgrandie = 0;       // a pane enlarged over the mosaic
    uint8_t PleinEcran = 0;        // the panes fill the screen
    uint8_t VueUniqueParEcran = 0; // the single-pane switch is on
    uint8_t FenetreNormale = 0;    // the user's screen file keeps the window in its normal state
    std::atomic<uint8_t> ListeVoiesPtzChangee{0}; // the joystick thread rebuilds its PTZ list
    // Seconds since 1970 of the last layout change: the start, a mosaic choice, a click on the
    // "Mosaïques" caption. The display timer rolls that panel up 10 s after it.
    int64_t DernierChangementMosaique = 0;
};

EtatMosaique& Mosaique();

// The main window's side of the mosaic choice: its controls, found by name at run time. Without
// a window (tests of the pane records, a window not built yet) these steps are skipped.
class SurfaceMosaique {
public:
    virtual ~SurfaceMosaique() = default;
    virtual void Maximise() = 0;
    virtual void Normalise() = 0;
    // Normal state over the rectangle (codes 12 and 13 over two monitors).
    virtual void PlaceSurEcrans(int top, int left, int largeur, int hauteur) = 0;
    virtual void LayoutPanes() = 0;
    virtual void AjusteTailleVoie(int voie) = 0;
    virtual bool AutoRemplissage() const = 0;
    virtual void FixeAutoRemplissage(bool coche) = 0;
    virtual int DebutAutoRemplissage() const = 0; // the number typed in the box, 0 when none
    virtual void MontreTailleReelle() = 0;
    virtual void ArmeTimerInitTaille() = 0;
    virtual void ArmeTimerNettoie() = 0; // the idle panes cleaned 750 ms later
    // Sets the caption of title bar `emplacement` (1..16) when it exists and is shown; false
    // otherwise.
    virtual bool PoseTitre(int emplacement, const char* nom) = 0;
    virtual void MasqueTitre(int emplacement) = 0;
    // Loads the plan picture into pane slot `emplacement`; a failure leaves the picture as it was.
    virtual void ChargeImagePlan(int emplacement, const char* chemin) = 0;
};

// The window the mosaic routines act on; none by default.
SurfaceMosaique* Surface();
void FixeSurface(SurfaceMosaique* surface);

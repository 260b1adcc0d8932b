#pragma once
// What the pane threads need of the main window's 16 pane groups, reached only on the main
// thread (through a synchronised call): the window installs its implementation at creation and
// removes it before it goes. The size of each slot's picture control is kept in atomics, so that
// the threads scale their pictures to it before they hand them over.
#include <QImage>
#include <QSize>
#include <string>

#include "viewer/panes/image_voie.h"

inline constexpr int NombreEmplacements = 16;

// The title-bar state of a pane, as the overlay's status refresh sets it.
struct EtatTitreVoie {
    bool Zoom = false;
    bool TitreSeulement = false; // only the zoom icon (and the caption) are set
    bool Surcharge = false;      // CPU-overload icon and label
    bool Enregistre = false;     // Rec shown, NoRec hidden; the opposite when false
    bool Ptz = false;            // the P label and the hand cursor over the picture
    bool Donnees = false;        // the L label
};

class AfficheurVoies {
public:
    virtual ~AfficheurVoies() = default;
    // Slot 0..15; false when the window has no controls there.
    virtual bool LieControles(int emplacement) = 0;
    // Shows the picture on the slot's control; its own size, which the control keeps for the
    // real-size view, the aspect rule and the marks, and its origin, which a photo takes.
    virtual void PeintImage(int emplacement, const ImageVoie& image) = 0;
    virtual void Legende(int emplacement, const std::string& texte) = 0;
    virtual void EtatTitre(int emplacement, const EtatTitreVoie& etat) = 0;
    // The overlay choice "Montrer".
    virtual bool MontreMarques() const = 0;
    virtual void RafraichitListeAlarmes() = 0;
};

// Main thread only.
void InstalleAfficheurVoies(AfficheurVoies* afficheur);
AfficheurVoies* AfficheurInstalle();

// The size a slot's picture is scaled to (written by the window on the main thread, read by the
// pane threads); empty: the picture's own size.
void PoseTailleEmplacement(int emplacement, QSize taille);
QSize TailleEmplacement(int emplacement);

// A pane's pictures may be shown: the window is ready and the slot is 0..15.
bool AffichageLie(int emplacement);

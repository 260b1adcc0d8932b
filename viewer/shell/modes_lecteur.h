#pragma once
// The main window's two modes: live (the panes show the cameras' streams) and playback (the
// panes replay the recordings). Each switch turns the controls, the pane records, the event
// windows, the mosaic and the playback position over, then runs the mode's thread set.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class TLecteurPrincipale;
struct FenetresDonnees;

// The windows of the run that the switch shows or hides; each may be absent.
struct FormesMode {
    FenetresDonnees* Donnees = nullptr;
    QWidget* Recherche = nullptr; // the event search dialog
    QWidget* Publicite = nullptr; // the advertising window
    QWidget* Photo = nullptr;     // the playback photo window
};

struct EtatModes {
    int64_t DerniereBasculePublicite = 0; // when playback mode started, seconds since 1970
    std::string MotDePasseMagneto;        // protected recordings, at most 20 characters
    std::function<int64_t()> Maintenant;  // the wall clock in seconds since 1970; the system's unless set
};

EtatModes& Modes();

// The live mode; `mosaique` goes to the mosaic choice, `reconstruit` rebuilds the camera table.
void InitModeLive(TLecteurPrincipale& form, int mosaique, bool reconstruit);
void InitModeMagneto(TLecteurPrincipale& form);
// The height of the band under the panes in playback: what its shown controls need in the look's
// font, plus the look's extra playback height.
int HauteurAlarmesMagneto(const TLecteurPrincipale& form);
// Closes the PTZ panel (QuelvoZr8WM_FERME_PTZ on the bus) and stops every pane.
void FermePTZEtVoies(TLecteurPrincipale& form);
// After a camera is put into a pane from outside the mosaic: "T. réelle" unticked, pane 0
// refitted, the title bars' alarm marks cleared and their icons redrawn, the size timer armed.
void RetourTailleVoies(TLecteurPrincipale& form);

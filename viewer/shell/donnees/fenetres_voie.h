#pragma once
// The data overlay of a pane: the one entry that opens the event windows linked to the camera of
// a pane (AfficheFenetresDonnees), the placement of a pane's two measures windows over its lower
// third (DimensionneFenetresMesures), and the data labels "L1".."L16" that open them.
//
// Each family of windows has one branch, tried in a fixed order until one shows a window: the
// ticket pairs, the OMC pair, the keypad pairs, the plate window, the measures pair, the face
// window. A family's branch only reads the pane's links and acts on that family's windows.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/panes/bdd/contexte_bdd.h"
#include "viewer/panes/fiche_camera.h"

class TLecteurPrincipale;
struct FenetresDonnees;

// What the overlay reads of a pane record, copied under the pane lock.
struct LiensVoie {
    ::LiensCaisses LiensCaisses;
    int32_t CodeCaisseOmc = 0;
    ::LiensAcces LiensAcces;
    int32_t MesuresLiees = 0;
    uint8_t LecturePlaques = 0;
    int32_t NumeroCamera = -1;
    std::string NomCamera;
};
LiensVoie LiensDeVoie(int voie);

struct ContexteDonnees {
    QWidget& Principale;       // holds "PanelImage" and its pane boxes "Panel1".."Panel16"
    FenetresDonnees& Fenetres; // the family of the run and its windows
    PresencesLiens Liens;      // the link flags of the camera table load
    int Voie = 0;
    LiensVoie Lus;
    bool Live = true;
};

// One family's branch: true when it showed a window of the pane (the later branches are skipped).
using BrancheDonnees = bool (*)(ContexteDonnees&);
// The branches in the order they are tried.
const std::vector<BrancheDonnees>& BranchesDonnees();

// Nothing for a pane outside 0 .. NombreVoiesMosaique - 1 or without event windows.
void AfficheFenetresDonnees(QWidget& principale, FenetresDonnees* fenetres, const PresencesLiens& liens, int voie);
// With the main window's event windows and the link flags of the last camera table load.
void AfficheFenetresDonnees(TLecteurPrincipale& form, int voie);

// Places the measures windows voie and voie + 16 over the lower third of pane box "Panel<voie+1>"
// (at most 800 pixels high, 40 with "varnok.ini" in the program folder) and sizes their memos'
// font from the width. Nothing unless the run has measures windows and the pane a measure link.
void DimensionneFenetresMesures(QWidget& principale, FenetresDonnees* fenetres, int voie);
void DimensionneFenetresMesures(TLecteurPrincipale& form, int voie);

// The height cap of the measures windows for the program folder.
int HauteurMaxMesures();
// The memos' point size for a measures window `largeur` pixels wide.
int TaillePoliceMesures(int largeur);

// Connects the overlay to the main window: a click on "L<s>" opens pane s - 1's windows, the
// title refresh and the end of a dock reach it, and a pane box that changes size places its
// measures windows again.
void BrancheFenetresDonnees(TLecteurPrincipale& form);

#pragma once
// GrillesSemaine: the seven day grids of a weekly schedule editor under their hour ruler, and
// what every such editor does with them alike: the grid pressed last holds the only selection,
// the release of the mouse, the repaint, the cell width that fits the room, the grids' pop-up
// menu and the selection buttons that go on and off together. GrilleHebdo (an on/off table),
// the recording schedule page and the patrol schedule page build on it; each paints its cells,
// answers the press and the hover and applies a selection its own way.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "zozivezo/pages/grille_jour.h"
#include "zozivezo/pages/planning_hebdo.h"

class QAction;
class QLabel;
class QMenu;
class QObject;
class QPainter;
class QWidget;
class TQJBouton;

// Where the grids stand in their parent and what each one holds.
struct DispositionGrilles {
    int Gauche = 84;       // left edge of the grids; the day names ("Jours fériés") stand left of it
    int Haut = EnteteHeures::Hauteur + 4; // top of Monday's grid
    int Pas = GrilleJour::Hauteur + 12;   // from one grid's top to the next
    int HauteurGrille = 0;  // 0: the grid's own height for its rows
    int HauteurLibelle = 0; // height of a day name, centred on its grid; 0: the grid's
    int PremierTag = 0;     // Tag of Monday's grid (the row of the table it shows)
    int NbLignes = 1;
    int HauteurLigne = GrilleJour::Hauteur - 2 * GrilleJour::Bord;
    const char* Dimanche = "Dim Férié"; // the last row's name
    // The names are LabelJour1 .. LabelJour7, which the language tables fill; false leaves
    // them unnamed (a row too low for the two-line Sunday name).
    bool NommeLibelles = true;
};

class GrillesSemaine {
public:
    virtual ~GrillesSemaine() = default;

    std::array<QLabel*, NbJoursPlanning> LabelJour{};
    std::array<GrilleJour*, NbJoursPlanning> Grille{}; // Grille1 .. Grille7
    EnteteHeures* Entete = nullptr;
    QMenu* PopupMenuGrid = nullptr;
    QAction* MenuGridAjouter = nullptr;
    QAction* MenuGridSupprimer = nullptr;
    QString GrilleCourante; // name of the day grid pressed last, empty before any
    uint8_t SourisEnfoncee = 0;
    uint8_t AfficheLacunes = 0;
    int32_t LargeurCellule = LargeurCelluleMin;

    // The buttons that apply a selection: enabled together, and only switched on once.
    void ActiveBoutonsSelection(bool actifs);
    void GrilleMouseUp(GrilleJour& grille);

protected:
    // The ruler, the day names and the grids in `parent`, wired to the hooks below.
    void CreeGrilles(QWidget* parent, const DispositionGrilles& disposition);
    // The pop-up menu ("Ajouter", "Supprimer") of `proprietaire`, opened on every day grid.
    void CreeMenuGrilles(QWidget* proprietaire, std::function<void()> ajoute, std::function<void()> supprime);
    void LieBoutonsSelection(std::vector<TQJBouton*> boutons, bool actifs);

    GrilleJour* GrilleNommee(const QString& nom) const;
    // The grid pressed last while it holds a selection, else null.
    GrilleJour* GrilleSelectionnee() const;
    // The press on `grille`: the grid pressed before loses its selection (true when there was
    // one such grid), `grille` becomes the current one with the button down.
    bool PresseGrille(GrilleJour& grille);
    void RepeintGrilles();
    // No grid holds a selection any more; the selection buttons go off.
    void EffaceSelections();
    // The widest cell with which the grids, their left edge at `gauche`, end before `droite`
    // (false, the width is kept, when none fits); the ruler and the grids take it.
    bool AjusteLargeurs(int gauche, int droite);
    int DroiteGrilles() const;

    virtual void DessineCelluleJour(GrilleJour& grille, QPainter& p, int colonne, int ligne, const QRect& r,
                                    bool selectionnee) = 0;
    virtual void DessineDessusJour(GrilleJour&, QPainter&) {}
    virtual void GrilleMouseDown(GrilleJour& grille) = 0;
    virtual void GrilleMouseMove(GrilleJour& grille, int x, int y) = 0;

private:
    std::vector<TQJBouton*> boutonsSelection_;
    bool boutonsActifs_ = false;
};

// A hover label of the grids (the hour under the pointer, the value of the cell): yellow,
// hidden until the pointer moves over a grid, and transparent to the mouse so that the grid
// under it keeps the pointer.
QLabel* BulleGrilles(QWidget* parent, const char* nom);
// Puts a hover label beside the pointer at `x` (its parent's coordinates) over column `k`,
// `decalage` pixels below the top of `grille`.
void PlaceBulle(QLabel* bulle, int x, int k, const GrilleJour& grille, int decalage);

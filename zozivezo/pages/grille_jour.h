#pragma once
// The two kinds of grid of the weekly schedule editors. GrilleJour: one day, 96 quarter-hour
// cells of DefaultColWidth pixels each followed by a 1-pixel grid line, in one row or in several
// rows of a fixed height, with a range selection of columns (and rows) that follows a drag of the
// left button; the owner paints each cell and hears the mouse. EnteteHeures: the hour ruler above the days, one column of four cells per hour.
#include <QWidget>
#include <functional>

#include "controls/tcolor.h"

class QPainter;

class GrilleJour final : public QWidget {
public:
    // `tag`: the row of the weekly table this grid shows. One row fills the grid's height; more
    // rows are `hauteurLigne` pixels each, separated by grid lines.
    GrilleJour(int tag, QWidget* parent, int nbLignes = 1, int hauteurLigne = Hauteur - 2 * Bord);

    static constexpr int Bord = 1;
    static constexpr int Hauteur = 14;
    static constexpr TColor Color = 16771304; // RGB (232, 232, 255)

    struct Selection {
        int Left = -1, Top = -1, Right = -1, Bottom = -1; // all -1: none
    };

    int Tag() const { return tag_; }
    int RowCount() const { return nbLignes_; }
    int DefaultRowHeight() const { return hauteurLigne_; }
    int DefaultColWidth() const { return largeurCellule_; }
    void FixeDefaultColWidth(int largeur);
    const Selection& SelectionCourante() const { return selection_; }
    // No selection any more; the grid is repainted.
    void EffaceSelection();
    // Column under x (client coordinates, inside the border), within the day.
    int ColonneA(int x) const;
    // Row under y (client coordinates), within the grid.
    int LigneA(int y) const;

    // Paints one cell: the owner fills `rectangle` for column `colonne` of row `ligne`.
    std::function<void(GrilleJour&, QPainter&, int colonne, int ligne, const QRect& rectangle, bool selectionnee)>
        OnDrawCell;
    // Paints over the finished cells (texts wider than a cell).
    std::function<void(GrilleJour&, QPainter&)> OnDrawOver;
    QRect RectangleCellule(int colonne, int ligne = 0) const;
    // Mouse in client coordinates (inside the border); the grid's own selection is already updated.
    std::function<void(GrilleJour&, Qt::MouseButton)> OnMouseDown;
    std::function<void(GrilleJour&, int x, int y)> OnMouseMove;
    std::function<void(GrilleJour&)> OnMouseUp;
    std::function<void(GrilleJour&)> OnMouseEnter;
    std::function<void(GrilleJour&)> OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void enterEvent(QEnterEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;

private:
    int tag_;
    int nbLignes_;
    int hauteurLigne_;
    int largeurCellule_ = 7;
    Selection selection_;
    int ancre_ = -1;
    int ancreLigne_ = 0;
    bool glisse_ = false;
};

class EnteteHeures final : public QWidget {
public:
    explicit EnteteHeures(QWidget* parent);

    static constexpr int Hauteur = 20;
    // Width of one hour column.
    int DefaultColWidth() const { return largeurHeure_; }
    void FixeDefaultColWidth(int largeur);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    int largeurHeure_ = 34;
};

#pragma once
// The two kinds of grid of the weekly schedule editor. GrilleJour: one day, 96 quarter-hour
// cells of DefaultColWidth pixels each followed by a 1-pixel grid line, with a range selection
// of columns that follows a drag of the left button; the owner paints each cell and hears the
// mouse. EnteteHeures: the hour ruler above the days, one column of four cells per hour.
#include <QWidget>
#include <functional>

#include "controls/tcolor.h"

class QPainter;

class GrilleJour final : public QWidget {
public:
    // `tag`: the row of the weekly table this grid shows.
    GrilleJour(int tag, QWidget* parent);

    static constexpr int Bord = 1;
    static constexpr int Hauteur = 14;
    static constexpr TColor Color = 16771304; // RGB (232, 232, 255)

    struct Selection {
        int Left = -1, Top = -1, Right = -1, Bottom = -1; // all -1: none
    };

    int Tag() const { return tag_; }
    int DefaultColWidth() const { return largeurCellule_; }
    void FixeDefaultColWidth(int largeur);
    const Selection& SelectionCourante() const { return selection_; }
    // No selection any more; the grid is repainted.
    void EffaceSelection();
    // Column under x (client coordinates, inside the border), within the day.
    int ColonneA(int x) const;

    // Paints one cell: the owner fills `rectangle` for column `colonne`.
    std::function<void(GrilleJour&, QPainter&, int colonne, const QRect& rectangle, bool selectionnee)> OnDrawCell;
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
    QRect rectangleCellule(int colonne) const;

    int tag_;
    int largeurCellule_ = 7;
    Selection selection_;
    int ancre_ = -1;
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

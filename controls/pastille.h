#pragma once
// A colour swatch: filled with its colour inside a black outline of 1 or more pixels (the
// pages thicken it to show the chosen one); a release of the mouse on it runs OnMouseUp.
#include <QWidget>
#include <functional>

#include "controls/tcolor.h"

namespace zr8 {

class Pastille : public QWidget {
public:
    explicit Pastille(QWidget* parent, TColor couleur = clWhite);

    TColor Couleur() const { return couleur_; }
    void FixeCouleur(TColor couleur);
    int EpaisseurCrayon() const { return epaisseur_; }
    void FixeEpaisseurCrayon(int epaisseur);

    std::function<void()> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    TColor couleur_;
    int epaisseur_ = 1;
};

} // namespace zr8

#pragma once
// A legend shape of the schedule page: a rectangle filled with its colour and outlined with a
// pen of 1 or more pixels; a release of the mouse on it runs OnMouseUp.
#include <QWidget>
#include <functional>

#include "controls/tcolor.h"

class FormeLegende final : public QWidget {
public:
    FormeLegende(const char* nom, QWidget* parent);

    TColor Couleur() const { return couleur_; }
    void FixeCouleur(TColor couleur);
    int EpaisseurCrayon() const { return epaisseur_; }
    void FixeEpaisseurCrayon(int epaisseur);

    std::function<void()> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    TColor couleur_ = clWhite;
    int epaisseur_ = 1;
};

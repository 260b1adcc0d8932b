#pragma once
// The selection commands of the weekly schedule editors: "Appliquer à la sélection:", "Tous les
// jours" and the buttons that add, remove and show the gaps, in a panel below the grids. A
// button is 26 x 24 with a 14 x 14 picture of the colours it puts on the grid, or, on an editor
// without pictures, 150 x 24 with its caption.
#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "controls/tcolor.h"

class QCheckBox;
class QLabel;
class QWidget;
class TPanel;
class TQJBouton;

// The picture: the left half in `gauche`, the right half in `droite`, outlined in black.
QImage ImageBoutonSelection(TColor gauche, TColor droite);

TQJBouton* BoutonSelection(QWidget* parent, const char* nom, const QString& bulle, const QImage& image);

struct BarreSelection {
    TPanel* Panneau;
    QLabel* Libelle;
    QCheckBox* TousJours;
    TQJBouton* Ajoute;  // BtnPaint
    TQJBouton* Retire;  // BtnErase
    TQJBouton* Lacunes; // BtnCheck
};

// The panel `nomPanneau` (no bevel, its parent's colour) at height `haut` of `parent`, 30 high.
// `nomLibelle` may be null: a label without a name keeps its text whatever the language tables say.
// `images`: the three buttons' pictures; without them the buttons show their captions.
// `bulleLacunes`: the gap button's hint.
BarreSelection CreeBarreSelection(QWidget* parent, const char* nomPanneau, const char* nomLibelle, int haut,
                                  const std::optional<std::array<QImage, 3>>& images,
                                  const QString& bulleLacunes = QString());

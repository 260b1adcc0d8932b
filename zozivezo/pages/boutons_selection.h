#pragma once
// The selection commands' buttons of the weekly schedule editors (add, remove, show the gaps):
// 26 x 24, each with a 14 x 14 picture of the colours it puts on the grid.
#include <QImage>
#include <QString>

#include "controls/tcolor.h"

class QWidget;
class TQJBouton;

// The picture: the left half in `gauche`, the right half in `droite`, outlined in black.
QImage ImageBoutonSelection(TColor gauche, TColor droite);

TQJBouton* BoutonSelection(QWidget* parent, const char* nom, const QString& bulle, const QImage& image);

#pragma once
// Canvas operations with the pixel rules the controls' drawing code expects: rectangles
// exclude their right column and bottom row, texts are placed by their top-left corner.
#include <QImage>
#include <QString>

#include "controls/tcolor.h"
#include "controls/types_vcl.h"

class QPainter;

namespace zr8 {

// Fills columns l..r-1 and rows t..b-1; an empty or inverted rectangle fills nothing.
void remplitRectangle(QPainter& canevas, int l, int t, int r, int b, TColor couleur);
// A rounded rectangle from (x1, y1) to (x2, y2) exclusive with corner ellipses of
// `coin` x `coin`, drawn with the painter's pen and brush.
void rectangleArrondi(QPainter& canevas, int x1, int y1, int x2, int y2, int coin);
// Text with its top-left corner at (x, y), in the font and its colour.
void texteA(QPainter& canevas, int x, int y, const QString& texte, const Police& police);
// Width of a text in a font, and the height of a line of it.
int largeurTexte(const Police& police, const QString& texte);
int hauteurTexte(const Police& police);
// The picture with the colour of its bottom-left pixel made transparent, as a transparent
// bitmap is drawn; a null picture stays null.
QImage imageTransparente(const QImage& image);
// The dashed frame the controls draw around themselves in the form designer.
void cadreConception(QPainter& canevas, int largeur, int hauteur);

} // namespace zr8

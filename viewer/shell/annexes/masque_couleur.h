#pragma once
// A colour-keyed window without a compositor: the window shows only the pixels of its picture
// that are not the key colour; the others let what lies beneath show through.
#include <QColor>
#include <QImage>
#include <QWidget>

// Gives the top-level `fenetre` the mask of the pixels of `image` that differ from `cle`.
// Redo it after each redraw.
void MasqueCouleurCle(QWidget& fenetre, const QImage& image, QColor cle);

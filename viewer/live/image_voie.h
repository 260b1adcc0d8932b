#pragma once
// The picture a pane shows, made on the thread that decoded or took it: the codec layer's BMP
// (bottom-up BGR rows of width x 3 bytes, no filler) or a decoded JPEG (top-down RGB rows),
// optionally cropped, scaled to the pane's control. The main thread then only paints it.
#include <QImage>
#include <QSize>
#include <cstdint>

#include "viewer/live/regles_mjpeg.h"

struct ImageVoie {
    QImage Montree;  // top-down, scaled to the control
    QSize Propre;    // the picture's own size (after the crop)
    bool Valide() const { return !Montree.isNull(); }
};

// The size a picture of size propre is shown at on a control of size cible (empty: its own).
QSize TailleMontree(QSize propre, QSize cible);

// From a BMP that passes the overlay's size test; an invalid ImageVoie otherwise.
ImageVoie ImageDepuisBmp(const uint8_t* bmp, int32_t taille, QSize cible);

// From top-down RGB rows of largeur x 3 bytes; the rectangle, when not empty, is copied out of
// the picture first (a plain copy of the rectangle, whatever its width).
ImageVoie ImageDepuisRvb(const uint8_t* pixels, int largeur, int hauteur, QSize cible,
                         const RectangleZoom& recadrage = {});

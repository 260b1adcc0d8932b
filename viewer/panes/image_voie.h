#pragma once
// The picture a pane shows, made on the thread that decoded or took it: the codec layer's BMP
// (bottom-up BGR rows of width x 3 bytes, no filler), a decoded JPEG (top-down RGB rows),
// optionally cropped, or a picture the decode thread already scaled, at the pane's control's size. The main thread then only paints it.
#include <QImage>
#include <QSize>
#include <cstdint>

#include "viewer/panes/origine_image.h"
#include "viewer/panes/regles_mjpeg.h"

struct ImageVoie {
    QImage Montree;  // top-down, scaled to the control
    QSize Propre;    // the picture's own size (after the crop)
    OrigineImage Origine; // where a photo takes it again at the camera's size
    bool Valide() const { return !Montree.isNull(); }
};

// The size a picture of size propre is shown at on a control of size cible (empty: its own).
QSize TailleMontree(QSize propre, QSize cible);

// From a BMP that passes the overlay's size test; an invalid ImageVoie otherwise.
ImageVoie ImageDepuisBmp(const uint8_t* bmp, int32_t taille, QSize cible);

// A picture handed over already at the pane's size (the live decode thread's fast path): a
// header of EntetePanneau bytes ("ZRPN", the pixels' width and height, the decoded picture's
// own width and height, 32-bit integers), then top-down rows of width x 4 bytes (0xffRRGGBB).
inline constexpr int32_t EntetePanneau = 32;
// The length of such a picture of size taille; 0 for an empty size.
int32_t LongueurImagePanneau(QSize taille);
// Writes the header of a picture of size taille whose own size is propre; its pixels follow.
void EcritEntetePanneau(uint8_t* image, QSize taille, QSize propre);
// From a handed picture, either kind: a pane picture (scaled again only when the pane's size
// changed since) or a BMP. An invalid ImageVoie when it is neither.
ImageVoie ImageDepuisRemise(const uint8_t* image, int32_t taille, QSize cible);

// From top-down RGB rows of largeur x 3 bytes; the rectangle, when not empty, is copied out of
// the picture first (a plain copy of the rectangle, whatever its width).
ImageVoie ImageDepuisRvb(const uint8_t* pixels, int largeur, int hauteur, QSize cible,
                         const RectangleZoom& recadrage = {});

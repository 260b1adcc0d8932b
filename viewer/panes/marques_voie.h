#pragma once
// The analysis figures painted over a pane's picture when the overlay choice "Montrer" is on:
// the zone points (red, green, blue, yellow, then black), the counting line in yellow and the
// object points in red; circles of radius 10 drawn with a 3-pixel pen.
#include <QImage>
#include <QSize>
#include <cstdint>

#include "viewer/panes/table_voies.h"

struct MarquesVoie {
    int32_t NombrePointsZone = 0;
    int32_t PointZoneX[MaxPointsVoie] = {}, PointZoneY[MaxPointsVoie] = {};
    int32_t HauteurRefZone = 0, LargeurRefZone = 0;
    int32_t LigneComptage[4] = {};
    int32_t NombrePointsObjet = 0;
    int32_t PointObjetX[MaxPointsVoie] = {}, PointObjetY[MaxPointsVoie] = {};
    int32_t HauteurRefObjet = 0, LargeurRefObjet = 0;
};

// A copy of the pane record's figures (the caller holds the pane lock).
MarquesVoie LitMarques(const FicheVoie& fiche);

// The centre of point (x, y) given against a reference size, in a picture of size propre:
// x x (width x 10 / refWidth) / 10, integer arithmetic.
QPoint PointMarque(int32_t x, int32_t y, QSize propre, int32_t largeurRef, int32_t hauteurRef);

// Draws the figures on image, the shown picture of a picture of size propre: positions are
// computed in the picture, then mapped to the shown size. A figure with a reference size of 0
// is not drawn; the counting line always is.
void DessineMarques(QImage& image, QSize propre, const MarquesVoie& marques);

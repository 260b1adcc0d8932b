#pragma once
// The pages that show the preview pictures: plates (the live picture and its size), objects
// (the picture its radio buttons name, with the abandoned objects) and tracking (both pictures).
#include "zozivezo/window/apercu/controles_pages.h"

class QWidget;

// The live picture's size goes to the plates page's data as soon as it is taken over.
void NoteTaillePlaques(QWidget& page, const ImagesApercu& images);
void ChargeDirectePlaques(QWidget& page, ImagesDecodees& decodees);
void DessineObjets(QWidget& page, const ImagesApercu& images, ImagesDecodees& decodees);
void ChargeRetourTracking(QWidget& page, ImagesDecodees& decodees);
void ChargeDirecteTracking(QWidget& page, ImagesDecodees& decodees);

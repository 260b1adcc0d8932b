#pragma once
// The motion page under the preview: the detection picture, the live picture with the checked
// regions and the motion spots they let through, and the detection label.
#include <cstdint>

#include "zozivezo/window/apercu/controles_pages.h"

class QWidget;

// Each call is one guarded step of the paint (pauseMs after a picture is loaded).
void ChargeRetourMouvement(QWidget& page, ImagesDecodees& decodees, int64_t pauseMs);
// True when a spot was drawn.
bool DessineDirecteMouvement(QWidget& page, const ImagesApercu& images, ImagesDecodees& decodees, int64_t pauseMs);
// Outside the simplified detection the label shows whether this paint drew a spot.
void AfficheDetectionMouvement(QWidget& page, bool tacheDessinee);

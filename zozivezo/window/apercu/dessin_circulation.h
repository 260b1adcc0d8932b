#pragma once
// The circulation page under the preview: the detection picture; the live picture stretched
// over the page's picture with the checked doors and their direction arrows; then the counted
// boxes or the wrong-way tracks of the last analysed picture and the detection label.
#include <cstdint>
#include <functional>

#include "zozivezo/window/apercu/controles_pages.h"

class QWidget;

// Each call is one guarded step of the paint.
void ChargeRetourCirculation(QWidget& page, ImagesDecodees& decodees);
// Also erases from the page's data a door left with fewer than three points outside tracing.
void DessineDirecteCirculation(QWidget& page, ImagesDecodees& decodees);
// Whenever the page is open: the blobs on the page's picture (at steady time maintenant) and
// the detection label; the counting mode beeps once per new passage and adds it to the total.
void DessineResultatsCirculation(QWidget& page, ImagesApercu& images, int64_t maintenant, int32_t& totalPassages,
                                 const std::function<void()>& bip);

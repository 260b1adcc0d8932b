#pragma once
// The red zone picker: the part of the picture given to the plate engine. Created hidden at
// start and kept for the whole run.
#include "zozivezo/pages/lecture_plaques/selecteur_zone.h"

class TDRectangle final : public SelecteurZone {
public:
    explicit TDRectangle(QWidget* parent = nullptr);
};

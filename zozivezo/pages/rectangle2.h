#pragma once
// The lime zone picker: the part of the picture watched for motion. Created hidden at start
// and kept for the whole run.
#include "zozivezo/pages/lecture_plaques/selecteur_zone.h"

class TRectangle2 final : public SelecteurZone {
public:
    explicit TRectangle2(QWidget* parent = nullptr);
};

/*
 * Fixes the inherited zone picker to red and names it DRectangle.
 */
#include "zozivezo/pages/d_rectangle.h"

TDRectangle::TDRectangle(QWidget* parent) : SelecteurZone(CouleurZone::Rouge, parent)
{
    setObjectName("DRectangle");
}

/*
 * Sets the shared zone picker to green and names its window.
 */
#include "zozivezo/pages/rectangle2.h"

TRectangle2::TRectangle2(QWidget* parent) : SelecteurZone(CouleurZone::Vert, parent)
{
    setObjectName("Rectangle2");
    setWindowTitle("Rectangle2");
}

#include "zozivezo/pages/rectangle2.h"

TRectangle2::TRectangle2(QWidget* parent) : QDialog(parent)
{
    setObjectName("Rectangle2");
}

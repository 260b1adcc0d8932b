#include "zozivezo/pages/d_rectangle.h"

TDRectangle::TDRectangle(QWidget* parent) : QDialog(parent)
{
    setObjectName("DRectangle");
}

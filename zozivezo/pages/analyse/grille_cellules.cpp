/*
 * Keeps one motion flag per cell of a square grid and repaints the whole widget from those flags
 * each time a new detection result is handed in.
 */
#include "zozivezo/pages/analyse/grille_cellules.h"

#include <QPainter>

GrilleCellules::GrilleCellules(QWidget* parent) : QWidget(parent)
{
    setObjectName("GrilleCellules");
    resize(Cotes * LargeurCellule, Cotes * HauteurCellule);
}

bool GrilleCellules::Affiche(const std::array<uint8_t, 256>& cellules)
{
    bool une = false;
    for (std::size_t k = 0; k < cellules.size(); ++k) {
        rouges_[k] = cellules[k] != 0;
        une = une || rouges_[k];
    }
    update();
    return une;
}

void GrilleCellules::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setPen(Qt::black);
    for (int j = 0; j < Cotes; ++j)
        for (int i = 0; i < Cotes; ++i) {
            peintre.setBrush(Rouge(i, j) ? Qt::red : Qt::blue);
            // The outline adds a pixel to the right and bottom, hence the minus 1: cell 0 covers x
            // 0 to 19 and cell 1 starts at 20.
            peintre.drawRect(i * LargeurCellule, j * HauteurCellule, LargeurCellule - 1, HauteurCellule - 1);
        }
}

#include "zozivezo/window/icones_arbre.h"

#include <QPainter>
#include <QPixmap>
#include <vector>

namespace {

constexpr int NbIcones = 46;

// A rounded square whose hue tells the index apart, with the index's last digit on it.
QIcon dessine(int index)
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((index * 47) % 360, 150, 210));
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    QFont police = p.font();
    police.setPixelSize(10);
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::number(index % 10));
    return QIcon(image);
}

} // namespace

QIcon IconeArbre(int index)
{
    static std::vector<QIcon> icones;
    if (icones.empty())
        for (int i = 0; i < NbIcones; ++i)
            icones.push_back(dessine(i));
    return index >= 0 && index < NbIcones ? icones[size_t(index)] : QIcon();
}

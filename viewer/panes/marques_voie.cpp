/*
 * Copies the analysis figures out of a pane record, then paints them on the shown picture from
 * that copy alone. Each position is worked out in the picture's own size first and scaled to the
 * shown size after. Zone points go down first, then the counting line, then the object points, so
 * later figures cover earlier ones.
 */
#include "viewer/panes/marques_voie.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

constexpr int Rayon = 10, Plume = 3;

void Cercles(QPainter& p, const QImage& image, QSize propre, int32_t nombre, const int32_t* xs, const int32_t* ys,
             int32_t largeurRef, int32_t hauteurRef, bool zone)
{
    // PointMarque divides by both reference sizes, so a zero must stop here.
    if (nombre <= 0 || largeurRef <= 0 || hauteurRef <= 0)
        return;
    static const QColor couleurs[] = {Qt::red, QColor(0, 255, 0), Qt::blue, Qt::yellow};
    p.setBrush(Qt::NoBrush);
    // The count comes unchecked from the record; the cap keeps the reads inside the arrays.
    for (int32_t i = 0; i < std::min(nombre, MaxPointsVoie); ++i) {
        const QPoint m = PointMarque(xs[i], ys[i], propre, largeurRef, hauteurRef);
        const QColor couleur = !zone ? QColor(Qt::red) : i < 4 ? couleurs[i] : QColor(Qt::black);
        p.setPen(QPen(couleur, Plume));
        const QPoint c(m.x() * image.width() / propre.width(), m.y() * image.height() / propre.height());
        p.drawEllipse(c, Rayon, Rayon);
    }
}

} // namespace

MarquesVoie LitMarques(const FicheVoie& f)
{
    MarquesVoie m;
    m.NombrePointsZone = f.NombrePointsZone;
    std::memcpy(m.PointZoneX, f.PointZoneX, sizeof m.PointZoneX);
    std::memcpy(m.PointZoneY, f.PointZoneY, sizeof m.PointZoneY);
    m.HauteurRefZone = f.HauteurRefZone;
    m.LargeurRefZone = f.LargeurRefZone;
    std::memcpy(m.LigneComptage, f.LigneComptage, sizeof m.LigneComptage);
    m.NombrePointsObjet = f.NombrePointsObjet;
    std::memcpy(m.PointObjetX, f.PointObjetX, sizeof m.PointObjetX);
    std::memcpy(m.PointObjetY, f.PointObjetY, sizeof m.PointObjetY);
    m.HauteurRefObjet = f.HauteurRefObjet;
    m.LargeurRefObjet = f.LargeurRefObjet;
    return m;
}

// The scale is cut to tenths before it is applied: width 640 over reference 352 gives 18, so x =
// 100 lands at 180, not 181.
QPoint PointMarque(int32_t x, int32_t y, QSize propre, int32_t largeurRef, int32_t hauteurRef)
{
    const int64_t sx = static_cast<int64_t>(propre.width()) * 10 / largeurRef;
    const int64_t sy = static_cast<int64_t>(propre.height()) * 10 / hauteurRef;
    return {static_cast<int>(x * sx / 10), static_cast<int>(y * sy / 10)};
}

void DessineMarques(QImage& image, QSize propre, const MarquesVoie& m)
{
    if (image.isNull() || propre.isEmpty())
        return;
    QPainter p(&image);
    Cercles(p, image, propre, m.NombrePointsZone, m.PointZoneX, m.PointZoneY, m.LargeurRefZone, m.HauteurRefZone,
            true);
    // Percent to shown pixels through the picture's own size: 50 on a 704-wide picture gives 352,
    // then 160 on an image 320 wide.
    const auto px = [&](int32_t pourcent) { return image.width() * (propre.width() * pourcent / 100) / propre.width(); };
    const auto py = [&](int32_t pourcent) {
        return image.height() * (propre.height() * pourcent / 100) / propre.height();
    };
    p.setPen(QPen(Qt::yellow, Plume));
    // Cercles sets its own empty brush, so the object circles below stay unfilled.
    p.setBrush(Qt::SolidPattern);
    p.drawLine(px(m.LigneComptage[0]), py(m.LigneComptage[1]), px(m.LigneComptage[2]), py(m.LigneComptage[3]));
    Cercles(p, image, propre, m.NombrePointsObjet, m.PointObjetX, m.PointObjetY, m.LargeurRefObjet,
            m.HauteurRefObjet, false);
}

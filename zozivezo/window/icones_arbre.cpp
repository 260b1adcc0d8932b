/*
 * Draws the settings tree's icons in code, so no image files are needed. IconeArbre builds the
 * whole set on its first call and afterwards hands out copies from it. For each index, dessine
 * asks sorte for the kind, fills a rounded square in the colour given by fond, then lets
 * dessineSorte trace the pictogram over it in white. Adding a kind means a new enumerator, its
 * place in the table, a case in dessineSorte and, unless grey suits it, one in fond.
 */
#include "zozivezo/window/icones_arbre.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <vector>

namespace {

// Must match the entries in sorte's table: a larger count would leave the extra ones
// zero-initialised, which is Sorte::Aucune, and a smaller one would not compile.
constexpr int NbIcones = 48;
// Side in pixels. The pictograms use fixed coordinates on a 16 x 16 grid, so changing this alone
// resizes the square but not the drawing in it.
constexpr int Taille = 16;

// What a node is, by the index its row names: each kind has its own picture.
enum class Sorte { Aucune, Camera, Mouvement, Calendrier, Tourelle, Objet, Alarmes, Destinataire, Utilisateurs,
                   Sens, Stockage, Web, Enregistreur, Ecran, Outils, Plan, Planning, Peripherique, Voies, Lien,
                   Utilisateur, Acces, Caisse, Plaque, Mesure, Visage, Regle, Sauvegarde, Restauration };

// The index is not checked here; IconeArbre only asks for 0 to NbIcones - 1.
Sorte sorte(int index)
{
    // Position is meaning, so an entry inserted in the middle would shift the icons of all later
    // rows. Index 5 gives Camera, 31 Outils and 47 Restauration; 0 and 40 have no picture.
    static const Sorte table[NbIcones] = {
        Sorte::Aucune, Sorte::Regle, Sorte::Mouvement, Sorte::Calendrier, Sorte::Tourelle, Sorte::Camera,
        Sorte::Objet, Sorte::Alarmes, Sorte::Destinataire, Sorte::Utilisateurs, Sorte::Sens, Sorte::Stockage,
        Sorte::Web, Sorte::Enregistreur, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran,
        Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran,
        Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Ecran, Sorte::Outils, Sorte::Ecran,
        Sorte::Plan, Sorte::Planning, Sorte::Peripherique, Sorte::Voies, Sorte::Lien, Sorte::Web,
        Sorte::Utilisateur, Sorte::Aucune, Sorte::Acces, Sorte::Caisse, Sorte::Plaque, Sorte::Mesure, Sorte::Visage,
        Sorte::Sauvegarde, Sorte::Restauration};
    return table[index];
}

// The background hue of a kind: cameras blue, alarms red, people green, tools grey…
QColor fond(Sorte s)
{
    switch (s) {
    case Sorte::Camera: case Sorte::Mouvement: case Sorte::Sens: case Sorte::Objet: case Sorte::Tourelle:
    case Sorte::Planning: return QColor(40, 90, 170);
    case Sorte::Alarmes: case Sorte::Regle: case Sorte::Destinataire: return QColor(170, 45, 45);
    case Sorte::Utilisateurs: case Sorte::Utilisateur: case Sorte::Visage: case Sorte::Acces: return QColor(35, 120, 60);
    case Sorte::Enregistreur: case Sorte::Stockage: case Sorte::Voies: case Sorte::Ecran: return QColor(110, 60, 150);
    case Sorte::Peripherique: case Sorte::Caisse: case Sorte::Plaque: case Sorte::Mesure: return QColor(160, 90, 20);
    // Calendrier, Web, Outils, Plan, Lien, Sauvegarde and Restauration take this grey. Aucune
    // would too, but dessine returns before asking for its colour.
    default: return QColor(85, 85, 85);
    }
}

void dessineCamera(QPainter& p)
{
    // Coordinates ending in .5 fall on pixel centres, which keeps thin straight lines crisp under
    // antialiasing. The lens starts at y 8.5, the middle of the body's right edge (5.5 + 6 / 2).
    p.drawRect(QRectF(2.5, 5.5, 8, 6));
    p.drawPolygon(QPolygonF({{10.5, 8.5}, {13.5, 6}, {13.5, 11}}));
}

// Relies on the painter as dessine leaves it: white round-capped pen and no brush, so closed
// shapes come out as outlines.
void dessineSorte(QPainter& p, Sorte s)
{
    switch (s) {
    case Sorte::Camera: dessineCamera(p); break;
    case Sorte::Mouvement: // a figure leaving motion lines behind
        p.drawEllipse(QPointF(10, 4), 1.5, 1.5);
        p.drawPolyline(QPolygonF({{7, 13}, {9, 9}, {10, 6.5}, {12, 9}, {13, 12}}));
        for (double y : {6.0, 9.0, 12.0})
            p.drawLine(QPointF(2.5, y), QPointF(5.5, y));
        break;
    case Sorte::Calendrier:
        p.drawRect(QRectF(2.5, 3.5, 11, 10));
        p.drawLine(QPointF(2.5, 6.5), QPointF(13.5, 6.5));
        p.drawRect(QRectF(8.5, 9, 3, 2.5));
        break;
    case Sorte::Tourelle: // arrows in four directions
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        p.drawPolyline(QPolygonF({{6, 4.5}, {8, 2.5}, {10, 4.5}}));
        p.drawPolyline(QPolygonF({{6, 11.5}, {8, 13.5}, {10, 11.5}}));
        p.drawPolyline(QPolygonF({{4.5, 6}, {2.5, 8}, {4.5, 10}}));
        p.drawPolyline(QPolygonF({{11.5, 6}, {13.5, 8}, {11.5, 10}}));
        break;
    case Sorte::Objet: // a warning triangle
        p.drawPolygon(QPolygonF({{8, 2.5}, {14, 13.5}, {2, 13.5}}));
        p.drawLine(QPointF(8, 6.5), QPointF(8, 10));
        p.drawPoint(QPointF(8, 12));
        break;
    case Sorte::Alarmes: // a bell
        p.drawPath([] {
            QPainterPath c;
            c.moveTo(3, 12);
            // Two mirrored curves meet at the top (8, 3); closing the path draws the rim along y
            // 12.
            c.cubicTo(5, 10, 4, 3, 8, 3);
            c.cubicTo(12, 3, 11, 10, 13, 12);
            c.closeSubpath();
            return c;
        }());
        p.drawLine(QPointF(7, 13.5), QPointF(9, 13.5));
        break;
    case Sorte::Destinataire: // an envelope
        p.drawRect(QRectF(2.5, 4.5, 11, 8));
        p.drawPolyline(QPolygonF({{2.5, 4.5}, {8, 9}, {13.5, 4.5}}));
        break;
    case Sorte::Utilisateurs:
        p.drawEllipse(QPointF(6, 5.5), 2, 2);
        p.drawEllipse(QPointF(11, 6.5), 1.7, 1.7);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0
        // and 180 * 16 give the upper half. The box runs from y 9 to 16, so the shoulders peak at
        // 9 and end at 12.5.
        p.drawArc(QRectF(2.5, 9, 7, 7), 0, 180 * 16);
        p.drawArc(QRectF(8.5, 10, 5.5, 6), 0, 180 * 16);
        break;
    case Sorte::Utilisateur:
        p.drawEllipse(QPointF(8, 5.5), 2.5, 2.5);
        p.drawArc(QRectF(3, 10, 10, 8), 0, 180 * 16);
        break;
    case Sorte::Sens: // an arrow and a counting bar
        p.drawLine(QPointF(2.5, 8), QPointF(12.5, 8));
        p.drawPolyline(QPolygonF({{9, 4.5}, {12.5, 8}, {9, 11.5}}));
        p.drawLine(QPointF(7, 3), QPointF(7, 13));
        break;
    case Sorte::Stockage: // a disk
        p.drawEllipse(QRectF(3, 2.5, 10, 4));
        p.drawLine(QPointF(3, 4.5), QPointF(3, 11.5));
        p.drawLine(QPointF(13, 4.5), QPointF(13, 11.5));
        // Starting at 180 degrees gives the lower half instead. Its ends lie at mid-box, 9.5 + 2 =
        // 11.5, exactly where the two sides stop.
        p.drawArc(QRectF(3, 9.5, 10, 4), 180 * 16, 180 * 16);
        break;
    case Sorte::Web: // a globe
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.drawEllipse(QPointF(8, 8), 2.5, 5.5);
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        break;
    case Sorte::Enregistreur: // a recorder box with its recording light
        p.drawRect(QRectF(2.5, 4.5, 11, 7));
        // The brush is not put back: only a line follows, which takes no fill, and each icon has
        // its own painter.
        p.setBrush(QColor(255, 90, 90));
        p.drawEllipse(QPointF(5.5, 8), 1.5, 1.5);
        p.drawLine(QPointF(8.5, 8), QPointF(11.5, 8));
        break;
    case Sorte::Ecran: // a monitor split in panes
        p.drawRect(QRectF(2.5, 3, 11, 8));
        p.drawLine(QPointF(8, 3), QPointF(8, 11));
        p.drawLine(QPointF(2.5, 7), QPointF(13.5, 7));
        p.drawLine(QPointF(5.5, 13.5), QPointF(10.5, 13.5));
        break;
    case Sorte::Outils: // a wrench
        p.drawLine(QPointF(3.5, 12.5), QPointF(9, 7));
        // The arc runs from -45 to 225 degrees, which leaves the bottom quarter open as the jaw of
        // the wrench.
        p.drawArc(QRectF(8, 2.5, 6, 6), -45 * 16, 270 * 16);
        break;
    case Sorte::Plan: // a folded map
        // The top and bottom edges zigzag in parallel, and the two fold lines join their corners
        // at x 6 and x 10.
        p.drawPolygon(QPolygonF({{2.5, 4}, {6, 2.5}, {10, 4}, {13.5, 2.5}, {13.5, 12}, {10, 13.5}, {6, 12}, {2.5, 13.5}}));
        p.drawLine(QPointF(6, 2.5), QPointF(6, 12));
        p.drawLine(QPointF(10, 4), QPointF(10, 13.5));
        break;
    case Sorte::Planning: // a clock
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.drawPolyline(QPolygonF({{8, 4.5}, {8, 8}, {10.5, 9.5}}));
        break;
    case Sorte::Peripherique: // a module with its terminals
        p.drawRect(QRectF(3.5, 4.5, 9, 7));
        // Each x gives one terminal above the box, ending at its top edge 4.5, and one below,
        // starting at its bottom edge 11.5.
        for (double x : {5.5, 8.0, 10.5}) {
            p.drawLine(QPointF(x, 2), QPointF(x, 4.5));
            p.drawLine(QPointF(x, 11.5), QPointF(x, 14));
        }
        break;
    case Sorte::Voies: // a list of channels
        for (double y : {4.5, 8.0, 11.5}) {
            // With the round-capped pen a single point shows as a dot about 1.3 pixels wide, the
            // bullet of its line.
            p.drawPoint(QPointF(3.5, y));
            p.drawLine(QPointF(6, y), QPointF(13, y));
        }
        break;
    case Sorte::Lien: // a command prompt
        p.drawPolyline(QPolygonF({{3, 4.5}, {6.5, 8}, {3, 11.5}}));
        p.drawLine(QPointF(8, 12), QPointF(13, 12));
        break;
    case Sorte::Acces: // a key
        p.drawEllipse(QPointF(5, 8), 2.5, 2.5);
        p.drawLine(QPointF(7.5, 8), QPointF(13.5, 8));
        p.drawLine(QPointF(11.5, 8), QPointF(11.5, 11));
        break;
    case Sorte::Caisse: // a till with its drawer
        p.drawRect(QRectF(3.5, 3, 9, 6));
        p.drawRect(QRectF(2.5, 10.5, 11, 3));
        p.drawLine(QPointF(5.5, 6), QPointF(10.5, 6));
        break;
    case Sorte::Plaque: // a number plate
        p.drawRoundedRect(QRectF(1.5, 5, 13, 6), 1, 1);
        for (double x : {4.5, 7.0, 9.5, 12.0})
            p.drawLine(QPointF(x, 7), QPointF(x, 9));
        break;
    case Sorte::Mesure: // a gauge
        // The half circle's ends fall at y 4 + 5.5 = 9.5, where the next line closes the dial; the
        // last line is the needle.
        p.drawArc(QRectF(2.5, 4, 11, 11), 0, 180 * 16);
        p.drawLine(QPointF(2.5, 9.5), QPointF(13.5, 9.5));
        p.drawLine(QPointF(8, 9.5), QPointF(11, 5.5));
        break;
    case Sorte::Visage:
        p.drawEllipse(QPointF(8, 8), 5, 5.5);
        p.drawPoint(QPointF(6, 7));
        p.drawPoint(QPointF(10, 7));
        // From 200 to 340 degrees, evenly spread around 270, the lowest point: a smile.
        p.drawArc(QRectF(5.5, 8, 5, 3), 200 * 16, 140 * 16);
        break;
    case Sorte::Regle: // a lightning bolt: what triggers the actions
        p.drawPolygon(QPolygonF({{9.5, 2}, {4, 9}, {8, 9}, {6.5, 14}, {12, 7}, {8, 7}}));
        break;
    // Both kinds share the open box and the shaft; only the arrow head differs, at the lower end
    // (y 10.5) for Sauvegarde and at the upper end (y 2.5) for Restauration.
    case Sorte::Sauvegarde: // a box and an arrow going into it
    case Sorte::Restauration: // a box and an arrow coming out of it
        p.drawPolyline(QPolygonF({{2.5, 9}, {2.5, 13.5}, {13.5, 13.5}, {13.5, 9}}));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 10.5));
        if (s == Sorte::Sauvegarde)
            p.drawPolyline(QPolygonF({{5, 7.5}, {8, 10.5}, {11, 7.5}}));
        else
            p.drawPolyline(QPolygonF({{5, 5.5}, {8, 2.5}, {11, 5.5}}));
        break;
    case Sorte::Aucune: break;
    }
}

// A white pictogram on a rounded square of its kind's colour: readable on the tree's dark or
// light background alike.
QIcon dessine(int index)
{
    QPixmap image(Taille, Taille);
    // A new pixmap's content is undefined, so without this fill the corners outside the rounded
    // square could show garbage.
    image.fill(Qt::transparent);
    const Sorte s = sorte(index);
    // Gives a blank picture of full size, not a null icon, so the row can keep the same icon space
    // as its neighbours.
    if (s == Sorte::Aucune)
        return QIcon(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The square is filled without an outline, then pen and brush swap roles for the pictogram.
    // The square must come first or it would cover the drawing.
    p.setPen(Qt::NoPen);
    p.setBrush(fond(s));
    p.drawRoundedRect(QRectF(0, 0, Taille, Taille), 3, 3);
    p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    dessineSorte(p, s);
    return QIcon(image);
}

} // namespace

// Pixmaps need a running GUI application, so the first call must come after QApplication is
// created, and on the GUI thread. The cache is filled without a lock.
QIcon IconeArbre(int index)
{
    static std::vector<QIcon> icones;
    if (icones.empty())
        for (int i = 0; i < NbIcones; ++i)
            icones.push_back(dessine(i));
    // An index such as -1 or 48 gives a null icon, unlike 0 and 40, which give a transparent one.
    return index >= 0 && index < NbIcones ? icones[size_t(index)] : QIcon();
}

/*
 * Draws the button pictures as vector paths, so that one description serves at any size. Forme
 * assembles each picture from small helper shapes, DessinePictogramme scales and paints it on a
 * transparent image, and PosePictogramme fits the result to a button. The helpers take their left
 * edge as a parameter, which lets Forme set them side by side.
 */
#include "controls/pictogrammes.h"

#include <QPainter>
#include <QPainterPath>

#include "controls/qjv_bouton.h"

namespace {

// Shapes on a 16 x 16 grid, scaled to the picture.
QPainterPath Triangle(qreal x, qreal haut, qreal largeur, bool versDroite)
{
    QPainterPath p;
    const qreal pointe = versDroite ? x + largeur : x, base = versDroite ? x : x + largeur;
    p.moveTo(base, haut);
    p.lineTo(pointe, 8);
    p.lineTo(base, 16 - haut);
    p.closeSubpath();
    return p;
}

QPainterPath Rectangle(qreal x, qreal y, qreal l, qreal h)
{
    QPainterPath p;
    p.addRect(x, y, l, h);
    return p;
}

QPainterPath Signet(qreal x)
{
    QPainterPath p;
    p.moveTo(x, 2);
    p.lineTo(x + 6, 2);
    p.lineTo(x + 6, 14);
    p.lineTo(x + 3, 11);
    p.lineTo(x, 14);
    p.closeSubpath();
    return p;
}

// The inner square becomes a hole because QPainterPath fills by the odd-even rule by default.
QPainterPath Cadre(qreal x)
{
    QPainterPath p = Rectangle(x, 4, 8, 8);
    p.addRect(x + 2, 6, 4, 4);
    return p;
}

QPainterPath Crochet(qreal x, bool ouvrant)
{
    // The back of a closing bracket is shifted by 2 so that its right edge, x + 2 + 1.5, meets the
    // end of the 3.5 wide arms.
    const qreal dos = ouvrant ? x : x + 2;
    QPainterPath p = Rectangle(dos, 2, 1.5, 12);
    p.addRect(x, 2, 3.5, 1.5);
    p.addRect(x, 12.5, 3.5, 1.5);
    return p;
}

QPainterPath Plus(qreal x, qreal y)
{
    QPainterPath p = Rectangle(x, y + 2, 6, 2);
    p.addRect(x + 2, y, 2, 6);
    // Merges the two bars: left apart, their crossing would be a hole under the odd-even rule and
    // the outline would cut through the centre.
    return p.simplified();
}

QPainterPath Croix(qreal x, qreal y)
{
    QTransform rotation;
    // The steps apply to a point from last to first: the centre of the plus goes to the origin,
    // the shape turns by 45 degrees, then it moves back.
    rotation.translate(x + 3, y + 3).rotate(45).translate(-(x + 3), -(y + 3));
    return rotation.map(Plus(x, y));
}

QPainterPath Forme(Pictogramme p)
{
    switch (p) {
    case Pictogramme::RetourDebut: {
        QPainterPath f = Rectangle(1, 3, 2, 10);
        f.addPath(Triangle(3, 3, 6, false));
        f.addPath(Triangle(9, 3, 6, false));
        return f;
    }
    case Pictogramme::ImagePrecedente: {
        QPainterPath f = Rectangle(3, 3, 2, 10);
        f.addPath(Triangle(5, 3, 8, false));
        return f;
    }
    case Pictogramme::Lecture: return Triangle(4, 2, 10, true);
    case Pictogramme::Pause: {
        QPainterPath f = Rectangle(4, 3, 3, 10);
        f.addRect(9, 3, 3, 10);
        return f;
    }
    case Pictogramme::Stop: return Rectangle(3, 3, 10, 10);
    case Pictogramme::ImageSuivante: {
        QPainterPath f = Triangle(3, 3, 8, true);
        f.addRect(11, 3, 2, 10);
        return f;
    }
    case Pictogramme::DebutFilm: {
        QPainterPath f = Crochet(1, true);
        f.addPath(Cadre(7));
        return f;
    }
    case Pictogramme::FinFilm: {
        QPainterPath f = Cadre(1);
        f.addPath(Crochet(11.5, false));
        return f;
    }
    case Pictogramme::Film: {
        QPainterPath f = Rectangle(2, 2, 12, 12);
        // Perforations at y = 3, 6, 9 and 12 on both sides; the last ends at 13.5, inside the
        // strip that ends at 14.
        for (int i = 0; i < 4; ++i) {
            f.addRect(3, 3 + 3 * i, 1.5, 1.5);
            f.addRect(11.5, 3 + 3 * i, 1.5, 1.5);
        }
        f.addRect(5.5, 3, 5, 10);
        f.setFillRule(Qt::OddEvenFill);
        return f;
    }
    case Pictogramme::Photo: {
        QPainterPath f = Rectangle(1, 5, 14, 9);
        f.addRect(5, 3, 6, 2);
        // Joins the body and the bump above it into one outline. The lens is added afterwards so
        // that it stays a separate shape, cut out by the odd-even rule.
        f = f.simplified();
        f.addEllipse(QPointF(8, 9.5), 3, 3);
        f.setFillRule(Qt::OddEvenFill);
        return f;
    }
    case Pictogramme::SignetPlus: {
        QPainterPath f = Signet(1);
        f.addPath(Plus(9, 5));
        return f;
    }
    case Pictogramme::SignetSuivant: {
        QPainterPath f = Signet(1);
        f.addPath(Triangle(9, 4, 6, true));
        return f;
    }
    case Pictogramme::SignetMoins: {
        QPainterPath f = Signet(1);
        f.addPath(Croix(9, 5));
        return f;
    }
    case Pictogramme::Loupe: {
        QPainterPath f;
        f.addEllipse(QPointF(6.5, 6.5), 5, 5);
        f.addEllipse(QPointF(6.5, 6.5), 3, 3);
        QTransform manche;
        // The handle is laid along the x axis, centred on y = 0, then turned to point down and
        // right from (10, 10), which is about where the lens rim passes.
        manche.translate(10, 10).rotate(45);
        f.addPath(manche.map(Rectangle(0, -1.25, 7, 2.5)));
        f.setFillRule(Qt::OddEvenFill);
        return f;
    }
    }
    // Reached only with a value outside the enumeration; the empty path leaves the picture blank.
    return {};
}

} // namespace

QImage DessinePictogramme(Pictogramme pictogramme, int taille)
{
    QImage image(taille, taille, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter canevas(&image);
    canevas.setRenderHint(QPainter::Antialiasing);
    // The pen scales with the grid: at 32 pixels the factor is 2 and the outline of 1.0 becomes 2
    // pixels wide.
    canevas.scale(taille / 16.0, taille / 16.0);
    canevas.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    canevas.setBrush(Qt::white);
    canevas.drawPath(Forme(pictogramme));
    return image;
}

void PosePictogramme(TQJBouton& bouton, Pictogramme pictogramme, const QString& bulle, int taille)
{
    bouton.setFixedSize(taille, taille);
    bouton.SetCaption(QString());
    // The picture takes two thirds of the button, rounded down: 20 pixels for the default 30,
    // leaving a margin around it.
    bouton.SetImage(DessinePictogramme(pictogramme, taille * 2 / 3));
    bouton.setToolTip(bulle);
}

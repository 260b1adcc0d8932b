/*
 * Draws a layout text as a small clickable picture, reading it with the same LitDisposition as the
 * full-size preview.
 */
#include "zozivezo/pages/monitoring/image_disposition.h"

#include <QMouseEvent>
#include <QPainter>

#include "zozivezo/pages/monitoring/dispositions_ecran.h"

namespace {
constexpr int Largeur = 32;
constexpr int Hauteur = 24;
} // namespace

// Only a view is kept: the text must outlive the widget.
ImageDisposition::ImageDisposition(std::string_view texte, const char* nom, QWidget* parent)
    : QWidget(parent), texte_(texte)
{
    setObjectName(QString::fromLatin1(nom));
    setFixedSize(Largeur, Hauteur);
    setCursor(Qt::PointingHandCursor);
}

// The panes are laid out in 31 x 23 pixels; a side reduced to 0 is still drawn with a length of 1.
void ImageDisposition::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::gray);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // One pixel is kept for the frame's right and bottom lines.
    for (const RectangleCase& r : LitDisposition(texte_, width() - 1, height() - 1))
        p.drawRect(r.gauche, r.haut, std::max(r.largeur, 1), std::max(r.hauteur, 1));
}

void ImageDisposition::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton && SurClic)
        SurClic();
}

/*
 * Builds a slider with its edit and copies the position into the edit on request; nothing here
 * links the two, so the page's change handlers must refresh the edit, which stays empty until
 * then.
 */
#include "zozivezo/pages/analyse/curseurs_analyse.h"

#include <QFrame>
#include <QPainter>

#include "zozivezo/pages/analyse/pousse_analyse.h"

namespace {

constexpr int LargeurCurseur = 200, HauteurCurseur = 26;

// The thumb: a grey rounded block on a white corner, white being the transparent colour.
QImage pouce()
{
    QImage image(13, HauteurCurseur - 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QColor(60, 60, 60));
    peintre.setBrush(QColor(170, 170, 180));
    // The half-pixel offset puts the 1-pixel outline on whole pixels; in the 13 by 22 image the
    // block is 11 by 19.
    peintre.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 2, image.height() - 3), 3, 3);
    return image;
}

} // namespace

CurseurAnalyse CreeCurseurAnalyse(QWidget* parent, const QString& nom, int x, int y, int min, int max)
{
    // Made before the slider so that it lies under it, as siblings stack in creation order. It is
    // 188 pixels long, inset by 6 at both ends, about half the thumb's width.
    auto* piste = new QFrame(parent);
    piste->setFrameShape(QFrame::HLine);
    piste->setFrameShadow(QFrame::Sunken);
    piste->setGeometry(x + 6, y + HauteurCurseur / 2 - 1, LargeurCurseur - 12, 3);
    CurseurAnalyse c{new TQJSlide(parent), new QLineEdit(parent)};
    c.curseur->setObjectName("Potar" + nom);
    c.curseur->SetLoading(true);
    c.curseur->SetKind(sbHorizontal);
    c.curseur->SetLoading(false);
    c.curseur->setGeometry(x, y, LargeurCurseur, HauteurCurseur);
    c.curseur->SetThumb(pouce());
    c.curseur->SetMin(min);
    c.curseur->SetMax(max);
    c.curseur->SetStep(1);
    c.curseur->SetPosition(min);
    c.edit->setObjectName("Edit" + nom);
    c.edit->setReadOnly(true);
    c.edit->setGeometry(x + LargeurCurseur + 8, y + 2, 40, 22);
    return c;
}

void AfficheValeur(const CurseurAnalyse& c)
{
    c.edit->setText(QString::number(PositionEntiere(c.curseur->Position())));
}

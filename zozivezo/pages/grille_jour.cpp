#include "zozivezo/pages/grille_jour.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "zozivezo/pages/planning_hebdo.h"

namespace {

const QColor CouleurLignes(192, 192, 192);
const QColor CouleurBord(128, 128, 128);

} // namespace

GrilleJour::GrilleJour(int tag, QWidget* parent) : QWidget(parent), tag_(tag)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus); // not a tab stop
    resize(LargeurGrilleJour(largeurCellule_), Hauteur);
}

void GrilleJour::FixeDefaultColWidth(int largeur)
{
    largeurCellule_ = std::max(largeur, 1);
    update();
}

void GrilleJour::EffaceSelection()
{
    selection_ = {};
    ancre_ = -1;
    update();
}

int GrilleJour::ColonneA(int x) const { return std::clamp(x / (largeurCellule_ + 1), 0, NbQuartsJour - 1); }

QRect GrilleJour::rectangleCellule(int colonne) const
{
    return QRect(Bord + colonne * (largeurCellule_ + 1), Bord, largeurCellule_, height() - 2 * Bord);
}

void GrilleJour::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), zr8::versQColor(Color));
    for (int c = 0; c < NbQuartsJour; ++c) {
        const QRect cellule = rectangleCellule(c);
        const bool selectionnee = selection_.Top != -1 && c >= selection_.Left && c <= selection_.Right;
        if (OnDrawCell)
            OnDrawCell(*this, p, c, cellule, selectionnee);
        p.fillRect(cellule.right() + 1, cellule.top(), 1, cellule.height(), CouleurLignes);
    }
    p.setPen(CouleurBord);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void GrilleJour::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton) {
        ancre_ = ColonneA(evenement->position().toPoint().x() - Bord);
        selection_ = {ancre_, 0, ancre_, 0};
        glisse_ = true;
        update();
    }
    if (OnMouseDown)
        OnMouseDown(*this, evenement->button());
}

void GrilleJour::mouseMoveEvent(QMouseEvent* evenement)
{
    const QPoint point = evenement->position().toPoint() - QPoint(Bord, Bord);
    if (glisse_ && ancre_ >= 0) {
        const int c = ColonneA(point.x());
        selection_ = {std::min(ancre_, c), 0, std::max(ancre_, c), 0};
        update();
    }
    if (OnMouseMove)
        OnMouseMove(*this, point.x(), point.y());
}

void GrilleJour::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton)
        glisse_ = false;
    if (OnMouseUp)
        OnMouseUp(*this);
}

void GrilleJour::enterEvent(QEnterEvent*)
{
    if (OnMouseEnter)
        OnMouseEnter(*this);
}

void GrilleJour::leaveEvent(QEvent*)
{
    if (OnMouseLeave)
        OnMouseLeave(*this);
}

EnteteHeures::EnteteHeures(QWidget* parent) : QWidget(parent)
{
    setEnabled(false); // takes no input
    resize(LargeurGrilleJour(7), Hauteur);
}

void EnteteHeures::FixeDefaultColWidth(int largeur)
{
    largeurHeure_ = std::max(largeur, 4);
    update();
}

void EnteteHeures::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(Qt::white);
    QFont police = p.font();
    police.setPixelSize(10);
    p.setFont(police);
    const int w = largeurHeure_;
    for (int c = 0; c < 48; ++c) {
        const int gauche = GrilleJour::Bord + c * w;
        const int droite = gauche + w; // the right edge, exclusive
        if (gauche > width())
            break;
        if (c != 0 && c != 24)
            p.drawText(QRect(gauche - 5, 0, 2 * w, Hauteur), Qt::AlignLeft | Qt::AlignTop, QString::number(c));
        // Hour, half-hour and quarter ticks, from the ruler's lower part down.
        p.drawLine(gauche + w / 2, 20, gauche + w / 2, 40);
        p.drawLine(gauche + w / 4, 25, gauche + w / 4, 40);
        p.drawLine(droite - w / 4, 25, droite - w / 4, 40);
    }
}

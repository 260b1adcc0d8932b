/*
 * Draws one day as a strip of quarter-hour cells, keeps the range the user drags over it, and
 * draws the ruler of hours above. A press or a move first updates the grid's selection and then
 * calls the owner's handler, so the owner reads the new range. Painting hands each cell to the
 * owner, then adds the lines, the overlay and the border; the ruler only paints.
 */
#include "zozivezo/pages/grille_jour.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "zozivezo/pages/planning_hebdo.h"

namespace {

const QColor CouleurLignes(192, 192, 192);
const QColor CouleurBord(128, 128, 128);

} // namespace

GrilleJour::GrilleJour(int tag, QWidget* parent, int nbLignes, int hauteurLigne)
    : QWidget(parent), tag_(tag), nbLignes_(std::max(nbLignes, 1)), hauteurLigne_(std::max(hauteurLigne, 1))
{
    // Without tracking, moves arrive just while a button is held, and the owner could not follow a
    // plain hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus); // not a tab stop
    // Three rows of 12 pixels give 2 + 3 * 13 - 1 = 40: the last row has no line below it.
    const int hauteur = nbLignes_ == 1 ? Hauteur : 2 * Bord + nbLignes_ * (hauteurLigne_ + 1) - 1;
    resize(LargeurGrilleJour(largeurCellule_), hauteur);
}

void GrilleJour::FixeDefaultColWidth(int largeur)
{
    largeurCellule_ = std::max(largeur, 1);
    update();
}

void GrilleJour::EffaceSelection()
{
    selection_ = {};
    // With no anchor, a drag still under way stops extending the range until the next left press.
    ancre_ = -1;
    update();
}

// A cell and the line after it count as one step: with cells of 7, x = 20 gives 20 / 8 = 2.
// Clamping keeps a drag that leaves the grid on column 0 or 95.
int GrilleJour::ColonneA(int x) const { return std::clamp(x / (largeurCellule_ + 1), 0, NbQuartsJour - 1); }

int GrilleJour::LigneA(int y) const { return std::clamp(y / (hauteurLigne_ + 1), 0, nbLignes_ - 1); }

QRect GrilleJour::RectangleCellule(int colonne, int ligne) const
{
    const int x = Bord + colonne * (largeurCellule_ + 1);
    // A single row follows the widget's real height, so its owner may resize it; several rows keep
    // their fixed height.
    if (nbLignes_ == 1)
        return QRect(x, Bord, largeurCellule_, height() - 2 * Bord);
    return QRect(x, Bord + ligne * (hauteurLigne_ + 1), largeurCellule_, hauteurLigne_);
}

void GrilleJour::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), zr8::versQColor(Color));
    for (int l = 0; l < nbLignes_; ++l)
        for (int c = 0; c < NbQuartsJour; ++c) {
            const QRect cellule = RectangleCellule(c, l);
            const bool selectionnee = selection_.Top != -1 && c >= selection_.Left && c <= selection_.Right &&
                                      l >= selection_.Top && l <= selection_.Bottom;
            if (OnDrawCell)
                OnDrawCell(*this, p, c, l, cellule, selectionnee);
            p.fillRect(cellule.right() + 1, cellule.top(), 1, cellule.height(), CouleurLignes);
            if (l + 1 < nbLignes_)
                p.fillRect(cellule.left(), cellule.bottom() + 1, cellule.width() + 1, 1, CouleurLignes);
        }
    if (OnDrawOver)
        OnDrawOver(*this, p);
    p.setPen(CouleurBord);
    // The outline reaches one pixel beyond the given width and height, so the rectangle is shrunk
    // to stay inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void GrilleJour::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton) {
        const QPoint point = evenement->position().toPoint() - QPoint(Bord, Bord);
        ancre_ = ColonneA(point.x());
        ancreLigne_ = LigneA(point.y());
        selection_ = {ancre_, ancreLigne_, ancre_, ancreLigne_};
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
        const int l = LigneA(point.y());
        // Ordering both ends lets the drag go either way: from column 40 back to 36 the range is
        // 36 to 40.
        selection_ = {std::min(ancre_, c), std::min(ancreLigne_, l), std::max(ancre_, c), std::max(ancreLigne_, l)};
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
    // At least 4, so that a quarter of the column is never zero pixels.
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
        // Stops once a column begins past the right edge, so a short ruler does not go through all
        // 48.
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

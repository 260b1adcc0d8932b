/*
 * Creates, places and colours the small rectangles that show which hours and minutes of the day
 * hold recordings or alarms. The constructor creates the shapes as children of the panel and
 * places them once; PeintHeures and PeintMinutes then place them all again before colouring their
 * own set. The shapes are held through QPointer, since the panel may destroy its children first,
 * so the code tests each pointer before use.
 */
#include "viewer/recordings/marqueurs_minutes.h"

#include <QPainter>

namespace {

MarqueursMinutes* courants = nullptr;

constexpr int LargeurHeure = 25, HauteurHeure = 7, PasHeure = 24;
constexpr int LargeurMarqueur = 11, HauteurMarqueur = 5;

template <std::size_t N, class Drapeaux>
void Peint(const std::array<QPointer<FormeRectangle>, N>& formes, const Drapeaux& d)
{
    for (std::size_t i = 0; i < N; ++i) {
        FormeRectangle* forme = formes[i];
        if (!forme)
            continue;
        forme->hide();
        // The alarm is tested first, so an hour or minute with both flags shows red.
        if (d.evenement[i])
            forme->FixeBrosse(Qt::red);
        else if (d.enregistrement[i])
            forme->FixeBrosse(Qt::blue);
        forme->setVisible(d.evenement[i] || d.enregistrement[i]);
    }
}

// The cursor's top left corner in the panel's coordinates.
QPoint Coin(QWidget* groupe, QWidget* curseur)
{
    // pos() is relative to the direct parent, so a widget nested deeper has to be mapped; mapTo
    // needs groupe to be one of its ancestors.
    return curseur->parentWidget() == groupe ? curseur->pos() : curseur->mapTo(groupe, QPoint(0, 0));
}

QPoint OrigineHeures(QWidget* groupe, QWidget* curseur)
{
    // The bar is 7 high and starts 8 above the button, leaving one free pixel: with H0 at y 40 it
    // starts at 32. Without H0 it starts 18 above the cursor.
    if (auto* h0 = groupe->findChild<QWidget*>("H0"))
        return Coin(groupe, h0) - QPoint(0, HauteurHeure + 1);
    return Coin(groupe, curseur) - QPoint(0, 2 * HauteurHeure + 4);
}

} // namespace

FormeRectangle::FormeRectangle(QWidget* parent, const QString& nom, QRect geometrie) : QWidget(parent)
{
    setObjectName(nom);
    setGeometry(geometrie);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormeRectangle::FixeBrosse(QColor couleur)
{
    brosse_ = couleur;
    update();
}

void FormeRectangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(brosse_);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the given rectangle, so it
    // is shrunk to keep them inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

int GaucheMarqueurMinute(int minute, int largeurCurseur, int gaucheOrigine)
{
    // Multiplying before the integer division keeps the precision, and one extra pixel is added
    // per quarter hour. Minute 30 with a cursor 616 wide and the origin at 10 gives 300 + 10 + 2 =
    // 312.
    return minute * (largeurCurseur - 16) / 60 + gaucheOrigine + minute / 15;
}

MarqueursMinutes::MarqueursMinutes(QWidget* groupe, QWidget* curseur) : groupe_(groupe), curseur_(curseur)
{
    origine_ = groupe->findChild<QWidget*>("Shape1", Qt::FindDirectChildrenOnly);
    if (!origine_) {
        origine_ = new FormeRectangle(groupe, "Shape1", QRect(0, 0, 9, 7));
        origine_->hide();
        // Marks the origin as made here: only then does Place move it with the cursor and the
        // destructor delete it.
        origineAlignee_ = true;
    }
    for (int m = 0; m < NombreMarqueursMinutes; ++m) {
        marqueurs_[m] = new FormeRectangle(groupe, QString("Minute%1").arg(m), QRect(0, 0, LargeurMarqueur, HauteurMarqueur));
        marqueurs_[m]->show();
    }
    for (int h = 0; h < NombreHeuresBarre; ++h) {
        heures_[h] = new FormeRectangle(groupe, QString("I%1").arg(h), QRect(0, 0, LargeurHeure, HauteurHeure));
        heures_[h]->hide();
    }
    Place();
    courants = this;
}

// Above its own hour button when the panel has them, else 24 pixels after the previous one.
QPoint MarqueursMinutes::PlaceHeure(int h, QPoint debut) const
{
    if (auto* bouton = groupe_->findChild<QWidget*>(QString("H%1").arg(h)))
        return {Coin(groupe_, bouton).x(), debut.y()};
    return {debut.x() + h * PasHeure, debut.y()};
}

void MarqueursMinutes::Place()
{
    if (!groupe_ || !curseur_ || !origine_)
        return;
    // This comes before the markers are moved, because they take both coordinates from the origin.
    if (origineAlignee_)
        origine_->move(Coin(groupe_, curseur_) + QPoint(8, -HauteurHeure));
    for (int m = 0; m < NombreMarqueursMinutes; ++m)
        if (marqueurs_[m]) {
            marqueurs_[m]->move(GaucheMarqueurMinute(m, curseur_->width(), origine_->x()), origine_->y());
            marqueurs_[m]->raise();
        }
    const QPoint debut = OrigineHeures(groupe_, curseur_);
    for (int h = 0; h < NombreHeuresBarre; ++h)
        if (heures_[h]) {
            heures_[h]->move(PlaceHeure(h, debut));
            heures_[h]->raise();
        }
}

MarqueursMinutes::~MarqueursMinutes()
{
    // A later instance may have replaced this one as the current set, and its registration must
    // stay.
    if (courants == this)
        courants = nullptr;
    // Shapes already destroyed with the panel read as null here, and deleting null does nothing.
    for (auto& forme : marqueurs_)
        delete forme.data();
    for (auto& forme : heures_)
        delete forme.data();
    if (origineAlignee_)
        delete origine_.data();
}

MarqueursMinutes* MarqueursMinutes::Courants()
{
    return courants;
}

void MarqueursMinutes::PeintHeures(const Drapeaux24& drapeaux)
{
    Place();
    Peint(heures_, drapeaux);
}

void MarqueursMinutes::PeintMinutes(const Drapeaux60& drapeaux)
{
    Place();
    Peint(marqueurs_, drapeaux);
}

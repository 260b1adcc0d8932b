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
        if (d.evenement[i])
            forme->FixeBrosse(Qt::red);
        else if (d.enregistrement[i])
            forme->FixeBrosse(Qt::blue);
        forme->setVisible(d.evenement[i] || d.enregistrement[i]);
    }
}

QWidget* Origine(QWidget* groupe, QWidget* curseur)
{
    if (auto* shape = groupe->findChild<QWidget*>("Shape1", Qt::FindDirectChildrenOnly))
        return shape;
    auto* shape = new FormeRectangle(groupe, "Shape1", QRect(curseur->x() + 8, curseur->y() - 7, 9, 7));
    shape->hide();
    return shape;
}

QPoint OrigineHeures(QWidget* groupe, QWidget* curseur)
{
    if (const auto* h0 = groupe->findChild<QWidget*>("H0"))
        return {h0->x(), h0->y() - HauteurHeure - 2};
    return {curseur->x(), curseur->y() - 2 * HauteurHeure - 4};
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
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

int GaucheMarqueurMinute(int minute, int largeurCurseur, int gaucheOrigine)
{
    return minute * (largeurCurseur - 16) / 60 + gaucheOrigine + minute / 15;
}

MarqueursMinutes::MarqueursMinutes(QWidget* groupe, QWidget* curseur)
{
    const QWidget* origine = Origine(groupe, curseur);
    for (int m = 0; m < NombreMarqueursMinutes; ++m) {
        const int gauche = GaucheMarqueurMinute(m, curseur->width(), origine->x());
        marqueurs_[m] = new FormeRectangle(groupe, QString("Minute%1").arg(m),
                                           QRect(gauche, origine->y(), LargeurMarqueur, HauteurMarqueur));
        marqueurs_[m]->show();
    }
    const QPoint debut = OrigineHeures(groupe, curseur);
    for (int h = 0; h < NombreHeuresBarre; ++h) {
        heures_[h] = new FormeRectangle(groupe, QString("I%1").arg(h),
                                        QRect(debut.x() + h * PasHeure, debut.y(), LargeurHeure, HauteurHeure));
        heures_[h]->hide();
    }
    courants = this;
}

MarqueursMinutes::~MarqueursMinutes()
{
    if (courants == this)
        courants = nullptr;
    for (auto& forme : marqueurs_)
        delete forme.data();
    for (auto& forme : heures_)
        delete forme.data();
}

MarqueursMinutes* MarqueursMinutes::Courants()
{
    return courants;
}

void MarqueursMinutes::PeintHeures(const Drapeaux24& drapeaux)
{
    Peint(heures_, drapeaux);
}

void MarqueursMinutes::PeintMinutes(const Drapeaux60& drapeaux)
{
    Peint(marqueurs_, drapeaux);
}

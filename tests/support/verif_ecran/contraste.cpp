#include "tests/support/verif_ecran/contraste.h"

#include "tests/support/verif_ecran/verifications.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace zr8::test {

namespace {

double lineaire(double composante)
{
    return composante <= 0.04045 ? composante / 12.92 : std::pow((composante + 0.055) / 1.055, 2.4);
}

} // namespace

double LuminanceRelative(const QColor& couleur)
{
    const QColor c = couleur.toRgb();
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}

double RapportContraste(const QColor& a, const QColor& b)
{
    const double la = LuminanceRelative(a), lb = LuminanceRelative(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Texts and backgrounds of the roles the widgets paint with: a text on the colour of the nearest
// widget that fills its background, a push button's text on its face, an edit's or a list's text on
// its base, a progress bar's text on its groove and on its bar. A disabled widget is not measured.
namespace {

constexpr double kContrasteMinimal = 4.5;

bool peintSonFond(const QWidget& w)
{
    return w.isWindow() || w.autoFillBackground() ||
           (w.testAttribute(Qt::WA_StyledBackground) && w.styleSheet().contains("background"));
}

QColor fondPeint(const QWidget& w)
{
    const QWidget* p = &w;
    while (p && !peintSonFond(*p))
        p = p->parentWidget();
    const QWidget& f = p ? *p : w;
    return f.palette().color(QPalette::Active, f.backgroundRole());
}

void mesure(const QWidget& w, const QString& quoi, const QColor& texte, const QColor& fond, Defauts& defauts)
{
    const double rapport = RapportContraste(texte, fond);
    if (rapport < kContrasteMinimal)
        defauts.push_back(Designation(w) + ": " + quoi.toStdString() + " " + texte.name().toStdString() + " on " +
                          fond.name().toStdString() + " has contrast " + QString::number(rapport, 'f', 2).toStdString() +
                          ":1");
}

QColor couleur(const QWidget& w, QPalette::ColorRole role) { return w.palette().color(QPalette::Active, role); }

bool sansTexte(const QWidget& w)
{
    if (auto* l = qobject_cast<const QLabel*>(&w))
        return l->text().trimmed().isEmpty();
    if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text().trimmed().isEmpty();
    if (auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title().trimmed().isEmpty();
    return false;
}

// What a transparent widget lies on, as painted: its parent's background and the siblings
// stacked below it (a plan's picture under the label of a device).
QImage fondSous(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    QImage fond(w.size(), QImage::Format_ARGB32);
    fond.fill(parent ? fondPeint(*parent) : fondPeint(w));
    QPainter peintre(&fond);
    for (const QObject* o : parent ? parent->children() : QObjectList()) {
        if (o == &w)
            break;
        auto* s = qobject_cast<QWidget*>(const_cast<QObject*>(o));
        const QRect commun = s && s->isVisible() && !s->isWindow() ? s->geometry().intersected(w.geometry()) : QRect();
        if (!commun.isEmpty())
            s->render(&peintre, commun.topLeft() - w.pos(), QRegion(commun.translated(-s->pos())));
    }
    return fond;
}

// The mean colour of the pixels of `image` whose opacity is at least `alpha`.
QColor moyenne(const QImage& image, int alpha)
{
    double r = 0, v = 0, b = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() >= alpha) {
                r += c.redF();
                v += c.greenF();
                b += c.blueF();
                ++n;
            }
    return n ? QColor::fromRgbF(float(r / n), float(v / n), float(b / n)) : QColor();
}

// A transparent label's text, as it paints it, on what it lies on, as painted.
void mesureSurCeQuiEstDessous(const QWidget& w, Defauts& defauts)
{
    const QImage texte = const_cast<QWidget&>(w).grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor encre = moyenne(texte, 250);
    const QColor fond = moyenne(fondSous(w), 255);
    if (encre.isValid() && fond.isValid())
        mesure(w, "text on what lies under it", encre, fond, defauts);
}

} // namespace

void VerifieContraste(const QWidget& w, Defauts& defauts)
{
    if (!w.isEnabled() || sansTexte(w))
        return;
    if (auto* p = qobject_cast<const QProgressBar*>(&w)) {
        if (p->isTextVisible()) {
            mesure(w, "progress text", couleur(w, QPalette::Text), couleur(w, QPalette::Base), defauts);
            mesure(w, "progress text", couleur(w, QPalette::HighlightedText), couleur(w, QPalette::Highlight), defauts);
        }
    } else if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
               qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
               (qobject_cast<const QComboBox*>(&w) && static_cast<const QComboBox&>(w).isEditable())) {
        mesure(w, "text", couleur(w, QPalette::Text), couleur(w, QPalette::Base), defauts);
    } else if (qobject_cast<const QComboBox*>(&w) ||
               (qobject_cast<const QAbstractButton*>(&w) && !qobject_cast<const QCheckBox*>(&w) &&
                !qobject_cast<const QRadioButton*>(&w))) {
        mesure(w, "button text", couleur(w, QPalette::ButtonText), couleur(w, QPalette::Button), defauts);
    } else if (qobject_cast<const QLabel*>(&w) && w.testAttribute(Qt::WA_TranslucentBackground)) {
        mesureSurCeQuiEstDessous(w, defauts);
    } else if (qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
               qobject_cast<const QGroupBox*>(&w)) {
        mesure(w, "text", couleur(w, w.foregroundRole()), fondPeint(w), defauts);
    }
}

} // namespace zr8::test

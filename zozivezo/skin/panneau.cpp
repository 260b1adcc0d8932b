/*
 * Paints a panel with bevels, border and caption, and gives one way to read or set the background
 * of panels and other widgets. Each edge setter goes through bordsChanges, which keeps the
 * contents margins equal to the edges that paintEvent draws. A panel that follows its parent's
 * colour looks it up at each call to Color, so nothing has to be passed down.
 */
#include "zozivezo/skin/panneau.h"

#include <QPainter>

namespace {

constexpr TColor CouleurLumiere = clWhite; // upper-left edge of a raised bevel
constexpr TColor CouleurOmbre = clGray;    // lower-right edge of a raised bevel
constexpr TColor CouleurBordure = clBlack;

// One bevel of one pixel inside `r`; `r` then shrinks by that pixel.
void dessineBiseau(QPainter& p, QRect& r, TBevelCut biseau)
{
    // bvNone takes no room, while bvSpace draws nothing but still uses up its pixel.
    if (biseau == bvNone)
        return;
    if (biseau != bvSpace) {
        const QColor haut = zr8::versQColor(biseau == bvRaised ? CouleurLumiere : CouleurOmbre);
        const QColor bas = zr8::versQColor(biseau == bvRaised ? CouleurOmbre : CouleurLumiere);
        p.setPen(haut);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn second, so the bottom-left and top-right corners take this colour.
        p.setPen(bas);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    r.adjust(1, 1, -1, -1);
}

} // namespace

// The default raised bevel already needs a margin of 1.
TPanel::TPanel(QWidget* parent) : QWidget(parent) { bordsChanges(); }

TColor TPanel::Color() const
{
    // Climbs through the parents until a panel has its own colour or a widget of another type
    // gives its palette's window colour.
    if (FParentColor && parentWidget())
        return CouleurFond(parentWidget());
    return FColor;
}

void TPanel::SetBevelOuter(TBevelCut valeur)
{
    FBevelOuter = valeur;
    bordsChanges();
}

void TPanel::SetBevelInner(TBevelCut valeur)
{
    FBevelInner = valeur;
    bordsChanges();
}

void TPanel::SetBorderStyle(TBorderStyle valeur)
{
    FBorderStyle = valeur;
    bordsChanges();
}

void TPanel::SetColor(TColor valeur)
{
    // The colour it already shows changes nothing, not even ParentColor.
    if (valeur == Color())
        return;
    FColor = valeur;
    FParentColor = false;
    update();
}

void TPanel::SetParentColor(bool valeur)
{
    // The parent's colour is copied too, so the panel keeps it if ParentColor is cleared later.
    if (valeur && parentWidget())
        FColor = CouleurFond(parentWidget());
    FParentColor = valeur;
    update();
}

void TPanel::SetCaption(const QString& valeur)
{
    FCaption = valeur;
    update();
}

void TPanel::SetAlign(TAlign valeur)
{
    FAlign = valeur;
    const bool horizontal = valeur == alTop || valeur == alBottom;
    const bool vertical = valeur == alLeft || valeur == alRight;
    setSizePolicy(vertical ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                  horizontal ? QSizePolicy::Fixed : QSizePolicy::Preferred);
}

int TPanel::largeurBords() const
{
    // Each edge counts as one pixel: a raised outer bevel, no inner one and a single border give
    // 2.
    return (FBevelOuter != bvNone) + (FBevelInner != bvNone) + (FBorderStyle == bsSingle);
}

void TPanel::bordsChanges()
{
    const int m = largeurBords();
    setContentsMargins(m, m, m, m);
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // drawRect with a one-pixel pen reaches one pixel past the width and height, so a 100 by 20
    // panel passes 99 by 19.
    QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), zr8::versQColor(Color()));
    if (FBorderStyle == bsSingle) {
        p.setPen(zr8::versQColor(CouleurBordure));
        p.drawRect(r);
        r.adjust(1, 1, -1, -1);
    }
    // The order runs from the outside in, as each edge shrinks `r` for the next and for the
    // caption.
    dessineBiseau(p, r, FBevelOuter);
    dessineBiseau(p, r, FBevelInner);
    if (!FCaption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter, FCaption);
    }
}

TColor CouleurFond(const QWidget* w)
{
    if (const auto* panneau = qobject_cast<const TPanel*>(w))
        return panneau->Color();
    return zr8::depuisQColor(w->palette().color(QPalette::Window));
}

void FixeCouleurFond(QWidget* w, TColor couleur)
{
    if (auto* panneau = qobject_cast<TPanel*>(w)) {
        panneau->SetColor(couleur);
        return;
    }
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zr8::versQColor(couleur));
    w->setPalette(palette);
    // Without this a plain child widget would not paint its window colour.
    w->setAutoFillBackground(true);
}

void FixeCouleurPanneauEtPalette(TPanel* panneau, TColor couleur)
{
    // SetColor may return early when the colour is already shown; the palette is set in any case.
    panneau->SetColor(couleur);
    QPalette fond = panneau->palette();
    fond.setColor(QPalette::Window, zr8::versQColor(couleur));
    panneau->setPalette(fond);
    panneau->setAutoFillBackground(true);
}

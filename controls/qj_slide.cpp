/*
 * Implements a slider that moves a thumb picture along a track and keeps a real value. A
 * left-button drag goes through SetPosition, which clamps, snaps, raises OnChange and invalidates
 * the thumb's area before and after the move; the release raises OnChanged. Fraction turns the
 * value into a share of the range, from which ThumbArea and paintEvent derive pixel positions.
 * Hover, drag and disabled states are bits of FDrawState, and SetDrawState repaints when they
 * change.
 */
#include "controls/qj_slide.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/canevas.h"

namespace {

constexpr int LargeurDefaut = 50;
constexpr int HauteurDefaut = 100;
constexpr int MargeCurseur = 5;  // half of the 10 x 10 square around the thumb's centre
constexpr int ElargiTravers = 4; // the area widened across the track...
constexpr int ElargiLong = 8;    // ...and along it

// Round half to even, as the class library rounds.
int arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

TCustomSlide::TCustomSlide(QWidget* parent) : QWidget(parent)
{
    resize(LargeurDefaut, HauteurDefaut);
    // Tracking delivers moves with no button held, which dsHot depends on.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A widget created under a disabled parent starts disabled, and a change event sent while the
    // base class is being built cannot reach this class's changeEvent, so the flag is read here.
    if (!isEnabled())
        FDrawState = dsDisabled;
}

QWidget* TQJSlide::image() const { return Image(); }

void TCustomSlide::SetDrawState(TDrawState etat)
{
    if (etat == FDrawState)
        return;
    FDrawState = etat;
    update();
}

void TCustomSlide::Etat(TDrawStateFlag drapeau, bool present)
{
    SetDrawState(present ? TDrawState(FDrawState | drapeau) : TDrawState(FDrawState & ~drapeau));
}

double TCustomSlide::RoundToStep(double step, double valeur)
{
    return step == 0 ? 0 : step * std::nearbyint(valeur / step);
}

void TCustomSlide::SetPosition(double valeur)
{
    // std::max keeps the upper bound at or above the lower one, as std::clamp requires.
    valeur = std::clamp(valeur, FMin, std::max(FMin, FMax));
    if (valeur == FPosition)
        return;
    FChanged = true;
    // The old area has to be invalidated while FPosition still holds the old value; the second
    // call, after the store, covers the new place.
    InvalidateThumbArea(ThumbArea());
    if (FStep > 0)
        valeur = RoundToStep(FStep, valeur);
    FPosition = valeur;
    Change();
    InvalidateThumbArea(ThumbArea());
}

void TCustomSlide::SetMin(double valeur)
{
    if (valeur == FMin)
        return;
    // The bound stops at the other one, so order matters: to move 0..100 to 200..300, call SetMax
    // first, as SetMin(200) done first would store 100.
    FMin = valeur <= FMax ? valeur : FMax;
    update();
}

void TCustomSlide::SetMax(double valeur)
{
    if (valeur == FMax)
        return;
    FMax = valeur >= FMin ? valeur : FMin;
    update();
}

void TCustomSlide::SetKind(TSlideBarKind valeur)
{
    if (valeur == FKind)
        return;
    FKind = valeur;
    if (FLoading)
        return;
    resize(height(), width());
    if (FKind == sbHorizontal)
        resize(width(), FTravail.height());
    else
        resize(FTravail.width(), height());
    update();
}

void TCustomSlide::SetThumb(const QImage& image)
{
    FGlyph = image;
    if (FKind == sbHorizontal)
        resize(width(), image.height());
    else
        resize(image.width(), height());
    // FTravail is refreshed now, without waiting for the next paint, because SetKind takes the
    // size across the track from it.
    PrendImageCurseur();
    update();
}

void TCustomSlide::SetImage(QWidget* controle)
{
    FImage = qobject_cast<TQJSlide*>(controle);
    if (FImage) {
        const QImage& autre = FImage->Glyph();
        if (FKind == sbHorizontal)
            resize(width(), autre.height());
        else
            resize(autre.width(), height());
    }
    PrendImageCurseur();
    update();
}

void TCustomSlide::SetDesigning(bool valeur)
{
    FDesigning = valeur;
    update();
}

double TCustomSlide::Fraction() const { return FMax > FMin ? std::abs(FPosition - FMin) / (FMax - FMin) : 0; }

TRect TCustomSlide::ThumbArea() const
{
    if (FKind == sbHorizontal) {
        const int x = MargeCurseur + arrondi(Fraction() * (width() - 2 * MargeCurseur));
        const int y = height() / 2;
        return {x - MargeCurseur - ElargiTravers, y - MargeCurseur - ElargiLong, x + MargeCurseur + ElargiTravers,
                y + MargeCurseur + ElargiLong};
    }
    const int x = width() / 2;
    // A 50 x 100 slider at 25 in 0..100 gives 100 - 5 - 22 = 73 (22.5 rounds to the even 22), so
    // the area runs from y 64 to 82 and from x 12 to 38.
    const int y = height() - MargeCurseur - arrondi(Fraction() * (height() - 2 * MargeCurseur));
    return {x - MargeCurseur - ElargiLong, y - MargeCurseur - ElargiTravers, x + MargeCurseur + ElargiLong,
            y + MargeCurseur + ElargiTravers};
}

void TCustomSlide::InvalidateThumbArea(const TRect& zone)
{
    if (FDesigning) {
        update();
        return;
    }
    if (!isVisible())
        return;
    const QRect rectangle(zone.Left, zone.Top, zone.Right - zone.Left, zone.Bottom - zone.Top);
    if (QWidget* parent = parentWidget())
        parent->update(rectangle.translated(pos()));
    else
        update(rectangle);
}

void TCustomSlide::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomSlide::PrendImageCurseur()
{
    QImage image = FImage ? FImage->Glyph() : QImage();
    if (!FGlyph.isNull())
        image = FGlyph;
    FTravail = zr8::imageTransparente(image);
}

void TCustomSlide::paintEvent(QPaintEvent*)
{
    QPainter canevas(this);
    if (OnDraw) {
        OnDraw(this);
    } else {
        // Taken again on each paint, since the slider in FImage can receive another picture
        // without notifying this one.
        PrendImageCurseur();
        if (FKind == sbHorizontal) {
            canevas.drawImage(arrondi(Fraction() * (width() - FTravail.width())), 0, FTravail);
        } else {
            const int bas = height() - arrondi(Fraction() * (height() - FTravail.height()));
            canevas.drawImage(0, bas - FTravail.height(), FTravail);
        }
    }
    if (FDesigning)
        zr8::cadreConception(canevas, width(), height());
}

void TCustomSlide::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        Etat(dsFocused, true);
    FPressX = event->position().toPoint().x();
    FPressY = event->position().toPoint().y();
    FPressPosition = FPosition;
    FChanged = false;
}

void TCustomSlide::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint p = event->position().toPoint();
    const TRect zone = ThumbArea();
    Etat(dsHot, p.x() >= zone.Left && p.x() < zone.Right && p.y() >= zone.Top && p.y() < zone.Bottom);
    // The delta is counted against the direction of increase and subtracted below. With 0..100
    // over 200 pixels, moving 20 pixels right gives -10, so the position becomes its value at the
    // press plus 10.
    const float delta = FKind == sbHorizontal ? float((FMax - FMin) / width() * (FPressX - p.x()))
                                              : float((FMax - FMin) / height() * (p.y() - FPressY));
    if ((FDrawState & dsFocused) && FMax > FMin)
        SetPosition(FPressPosition - double(delta));
    repaint();
}

void TCustomSlide::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        Etat(dsFocused, false);
    if (FChanged && OnChanged)
        OnChanged(this);
}

void TCustomSlide::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Etat(dsDisabled, !isEnabled());
}

void TCustomSlide::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // With no button held, moves stop once the pointer is outside, so the hover flag has to be
    // cleared here.
    Etat(dsHot, false);
}

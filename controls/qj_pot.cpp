/*
 * Draws a rotary knob and turns vertical mouse drags into an integer position. A press records the
 * pointer's y and the current position, each move derives a new position from those two, and
 * SetPosition clamps it, raises OnChange and schedules a repaint. The release raises OnChanged if
 * SetPosition altered the value since the press. Painting reads the position back through
 * BoutAiguille, which takes it as an angle in degrees.
 */
#include "controls/qj_pot.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "controls/canevas.h"

namespace {

constexpr int RetraitAiguille = 10; // the needle stops this far from the knob's edge
constexpr int EpaisseurAiguille = 2;
constexpr float DegresParRadian = 57.29577951308232f;

} // namespace

TQJPot::TQJPot(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

void TQJPot::SetPosition(int valeur)
{
    // The lower bound is tested last, so FMini wins if the bounds are crossed. Clamping comes
    // before the comparison, so pushing past a limit already reached raises nothing.
    if (valeur > FMaxi)
        valeur = FMaxi;
    if (valeur < FMini)
        valeur = FMini;
    if (valeur == FPosition)
        return;
    FPosition = valeur;
    FChanged = true;
    if (OnChange)
        OnChange(this);
    update();
}

void TQJPot::SetMini(int valeur) { Stocke(FMini, valeur); }
void TQJPot::SetMaxi(int valeur) { Stocke(FMaxi, valeur); }
void TQJPot::SetColorLine1(TColor valeur) { Stocke(FLineColor1, valeur); }
void TQJPot::SetColorLine2(TColor valeur) { Stocke(FLineColor2, valeur); }
void TQJPot::SetDesigning(bool valeur) { Stocke(FDesigning, valeur); }

void TQJPot::SetBouton(const QImage& image)
{
    FGlyphButton = image;
    resize(image.size());
    update();
}

void TQJPot::SetImage(QWidget* controle)
{
    FImage = qobject_cast<TQJPot*>(controle);
    if (FImage)
        resize(FImage->GlyphButton().size());
    update();
}

QPoint TQJPot::BoutAiguille() const
{
    // Height 60 and position 90 give angle 0, c = 30 and r = 20, so the tip is at (50, 30), to the
    // right. The sine is subtracted because y grows downwards.
    const float angle = float(90 - FPosition) / DegresParRadian;
    const int c = height() / 2;
    const int r = c - RetraitAiguille;
    return {static_cast<int>(std::nearbyint(r * std::cos(angle))) + c,
            c - static_cast<int>(std::nearbyint(r * std::sin(angle)))};
}

void TQJPot::paintEvent(QPaintEvent*)
{
    QPainter canevas(this);
    QImage image = FImage ? FImage->GlyphButton() : QImage();
    if (!FGlyphButton.isNull())
        image = FGlyphButton;
    FTravail = zr8::imageTransparente(image);
    canevas.drawImage(0, 0, FTravail);
    if (height() > 0) {
        const QPoint bout = BoutAiguille();
        const QPoint centre(width() / 2, height() / 2);
        canevas.setPen(QPen(zr8::versQColor(FLineColor1), EpaisseurAiguille));
        canevas.drawLine(centre + QPoint(1, 1), bout + QPoint(1, 1));
        if (FLineColor2 != FLineColor1) {
            canevas.setPen(QPen(zr8::versQColor(FLineColor2), EpaisseurAiguille));
            canevas.drawLine(centre, bout);
        }
    }
    if (FDesigning)
        zr8::cadreConception(canevas, width(), height());
}

void TQJPot::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    FDragging = true;
    FPressY = event->position().toPoint().y();
    FPressPosition = FPosition;
    FChanged = false;
}

void TQJPot::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Counted from the press position, so errors do not add up from move to move. The quotient is
    // an integer: 350 over a height of 50 gives 7 per pixel.
    if (FDragging && height() > 0)
        SetPosition(FPressPosition + ((FMaxi - FMini) / height()) * (event->position().toPoint().y() - FPressY));
}

void TQJPot::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    FDragging = false;
    if (FChanged && OnChanged)
        OnChanged(this);
}

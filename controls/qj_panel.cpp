/*
 * Paints a panel with a caption band and changes its height by rolling or by dragging its lower
 * edge. A left release on the caption reaches SetRollMode, which hides the children, switches
 * FRollMode and either animates the height or sets it at once; OnFinishAnimation shows the
 * children again after an animated unroll. FRollMode also decides the arrow's direction and
 * whether a drag is possible. FMargin and FCaptionHeight are the basis of painting, hit tests,
 * child area and rolled height alike.
 */
#include "controls/qj_panel.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "controls/canevas.h"
#include "controls/contraste.h"
#include "controls/spk_graph_tools.h"

TQJPanel::TQJPanel(QWidget* parent, zr8::Clock* horloge) : QWidget(parent), FAnimator(horloge)
{
    FFont = zr8::policeParDefaut();
    FFont.Font.setBold(true);
    FAnimator.Options.AnimationTime = 100;
    FAnimator.Options.AnimationType = atHeight;
    FAnimator.Options.Square = true;
    FAnimator.Options.SquareMode = smPlus;
    FAnimator.Options.Target = this;
    FAnimator.OnFinishAnimation = [this](QObject*) { OnFinishAnimation(); };
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could neither
    // show the resize cursor nor notice that a drag has ended.
    setMouseTracking(true);
    resize(185, 41);
    SetAlign(alTop);
    AlignControls();
}

void TQJPanel::SetMargin(int32_t valeur)
{
    FMargin = valeur;
    AlignControls();
    Repeint();
}

void TQJPanel::SetMarginColor(TColor valeur) { Stocke(FMarginColor, valeur); }

void TQJPanel::SetCaptionHeight(int32_t valeur)
{
    FCaptionHeight = valeur;
    AlignControls();
    Repeint();
}

void TQJPanel::SetBorderColor(TColor valeur) { Stocke(FBorderColor, valeur); }
void TQJPanel::SetAllowResize(bool valeur) { Stocke(FAllowResize, valeur); }
void TQJPanel::SetCaptionGradientMode(TGradientMode valeur) { Stocke(FCaptionGradientMode, valeur); }
void TQJPanel::SetCaptionColorFrom(TColor valeur) { Stocke(FCaptionColorFrom, valeur); }
void TQJPanel::SetCaptionColorTo(TColor valeur) { Stocke(FCaptionColorTo, valeur); }
void TQJPanel::SetCaptionGradientType(TGradientType valeur) { Stocke(FCaptionGradientType, valeur); }
void TQJPanel::SetPanelGradientMode(TGradientMode valeur) { Stocke(FPanelGradientMode, valeur); }
void TQJPanel::SetPanelColorFrom(TColor valeur) { Stocke(FPanelColorFrom, valeur); }
void TQJPanel::SetPanelColorTo(TColor valeur) { Stocke(FPanelColorTo, valeur); }
void TQJPanel::SetPanelGradientType(TGradientType valeur) { Stocke(FPanelGradientType, valeur); }
void TQJPanel::SetArrowColor(TColor valeur) { Stocke(FArrowColor, valeur); }
void TQJPanel::SetColor(TColor valeur) { Stocke(FColor, valeur); }
void TQJPanel::SetCaption(const QString& valeur) { Stocke(FCaption, valeur); }
void TQJPanel::SetFont(const Police& valeur) { Stocke(FFont, valeur); }

void TQJPanel::SetAlign(TAlign valeur)
{
    FAlign = valeur;
    // sizeHint returns the current size, so a Fixed policy holds that dimension at what the panel
    // last took.
    switch (valeur) {
    case alTop:
    case alBottom: setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); break;
    case alLeft:
    case alRight: setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred); break;
    case alClient: setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); break;
    case alNone: setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); break;
    }
}

void TQJPanel::SetDesigning(bool valeur) { Stocke(FDesigning, valeur); }

// Aligned children (a layout set on the panel) get the area below the caption band, inset by
// 4 pixels on the other three sides.
void TQJPanel::AlignControls()
{
    setContentsMargins(4, FMargin + FCaptionHeight + 4, 4, 4);
}

void TQJPanel::SetRollMode(TRollMode mode)
{
    if (mode == FRollMode || !FAnimator.CanAnimate())
        return;
    const int H = height();
    if (mode == rmRoll) {
        // 0 means that no height is known yet, so it is taken before the panel shrinks. Later
        // rolls keep the stored value.
        if (FUnrollHeight == 0)
            FUnrollHeight = H;
        if (FHideChildren)
            HideComponents();
        // The mode is set before the animation starts, because OnFinishAnimation and the painting
        // of the arrow read it.
        FRollMode = rmRoll;
        if (FAnimate) {
            FAnimator.Options.SquareMode = smMinus;
            FAnimator.animate(H, HauteurEnroulee());
        } else {
            zr8::appliqueValeur(*this, atHeight, HauteurEnroulee());
        }
    } else {
        // With animation, hidden children stay hidden while the panel grows, until
        // OnFinishAnimation; without it they are shown at once.
        FRollMode = rmUnroll;
        if (FAnimate) {
            FAnimator.Options.SquareMode = smMinus;
            FAnimator.animate(H, FUnrollHeight);
        } else {
            zr8::appliqueValeur(*this, atHeight, FUnrollHeight);
            if (FHideChildren)
                ShowComponents();
        }
    }
    Repeint();
}

void TQJPanel::OnFinishAnimation()
{
    // The mode test keeps the children hidden when the animation that ended was a roll.
    if (FHideChildren && FRollMode == rmUnroll)
        ShowComponents();
}

void TQJPanel::HideComponents()
{
    // Children that are windows of their own, such as dialogs parented to the panel, are left
    // alone.
    for (QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!enfant->isWindow())
            enfant->setVisible(false);
}

void TQJPanel::ShowComponents()
{
    // Every direct non-window child becomes visible, whatever its state before the roll.
    for (QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!enfant->isWindow())
            enfant->setVisible(true);
}

void TQJPanel::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    const int M = FMargin;
    const int R = W - 1 - M;
    const int B = H - 1 - M;
    // The mode test keeps the rolled height from being stored as the unrolled one.
    if (FDesigning && FRollMode == rmUnroll)
        FUnrollHeight = H;

    QPainter canvas(this);
    zr8::remplitRectangle(canvas, 0, 0, W, H, FColor);
    PeintLegende(canvas, R);
    // At the rolled height, 31 with the default margin and caption, there is no body to paint. The
    // arrow comes last so that it lies over the caption.
    if (HauteurEnroulee() < H)
        PeintCorps(canvas, R, B);
    DrawFleche(canvas);
}

namespace {

void degrade(QPainter& canvas, TGradientMode mode, TGradientType type, TColor de, TColor a,
             int x1, int y1, int x2, int y2)
{
    // In gmAuto the end colour is derived from the start colour and the one passed in is not used.
    const TColor fin = mode == gmAuto ? Brighten(de, 40) : a;
    if (type == gtVertical)
        VGradient(canvas, de, fin, x1, y1, x2, y2);
    else
        HGradient(canvas, de, fin, x1, y1, x2, y2);
}

void crayonPlein(QPainter& canvas, TColor couleur) { canvas.setPen(QPen(zr8::versQColor(couleur), 1)); }

} // namespace

void TQJPanel::PeintLegende(QPainter& canvas, int R)
{
    const int M = FMargin;
    const int CH = FCaptionHeight;
    canvas.setBrush(Qt::NoBrush);
    crayonPlein(canvas, FBorderColor);
    zr8::rectangleArrondi(canvas, M, M, R, M + CH + 1, 5);
    if (FCaptionGradientMode == gmNone) {
        canvas.setBrush(zr8::versQColor(FCaptionColorFrom));
        canvas.setPen(Qt::NoPen);
        zr8::rectangleArrondi(canvas, M + 1, M + 1, R - 1, M + CH + 1, 5);
    } else {
        degrade(canvas, FCaptionGradientMode, FCaptionGradientType, FCaptionColorFrom,
                FCaptionColorTo, M + 1, M + 1, R - 1, M + CH);
    }
    canvas.setBrush(Qt::NoBrush);
    const int th = zr8::hauteurTexte(FFont);
    // The caption reads on the bar's colour or gradient whatever colours the look gave.
    Police lisible = FFont;
    lisible.Color = zr8::nuanceLisibleSurDegrade(
        lisible.Color, FCaptionColorFrom, FCaptionGradientMode == gmNone ? FCaptionColorFrom : FCaptionColorTo);
    // With the default sizes the text starts at x = 2 + 25 + 5 = 32, clear of the arrow, which
    // ends at x = 22.
    zr8::texteA(canvas, M + CH + 5, M + 1 + (CH - th) / 2, FCaption, lisible);
}

void TQJPanel::PeintCorps(QPainter& canvas, int R, int B)
{
    const int M = FMargin;
    const int CH = FCaptionHeight;
    canvas.setBrush(Qt::NoBrush);
    crayonPlein(canvas, FBorderColor);
    zr8::rectangleArrondi(canvas, M, M, R, B, 5);
    if (FPanelGradientMode == gmNone) {
        canvas.setBrush(zr8::versQColor(FPanelColorFrom));
        canvas.setPen(Qt::NoPen);
        // The fill starts 3 pixels above the caption's lower edge and covers the border there, so
        // that line is drawn again afterwards. The pen has to be set again first, as the fill uses
        // none.
        zr8::rectangleArrondi(canvas, M + 1, M + CH - 3, R, B, 5);
        crayonPlein(canvas, FBorderColor);
        canvas.drawLine(M + 1, M + CH, R - 2, M + CH);
    } else {
        degrade(canvas, FPanelGradientMode, FPanelGradientType, FPanelColorFrom, FPanelColorTo,
                M + 1, M + CH + 2, R - 1, B - 1);
    }
}

void TQJPanel::DrawFleche(QPainter& canvas)
{
    // Clearing the low bit makes s even, so s / 2 is exact. A caption height of 25 gives s = 12
    // and t = 8: rolled, the triangle (10,8), (10,20), (16,14) points right; unrolled, (10,14),
    // (22,14), (16,20) points down.
    const int s = (FCaptionHeight / 2) & 0xFE;
    const int t = (FCaptionHeight - s) / 2 + 2;
    canvas.setBrush(zr8::versQColor(FArrowColor));
    crayonPlein(canvas, FArrowColor);
    QPolygon fleche;
    if (FRollMode == rmRoll)
        fleche << QPoint(10, t) << QPoint(10, t + s) << QPoint(10 + s / 2, t + s / 2);
    else
        fleche << QPoint(10, t + s / 2) << QPoint(10 + s, t + s / 2) << QPoint(10 + s / 2, t + s);
    canvas.drawPolygon(fleche);
}

void TQJPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TQJPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // OnClick answers to a left release anywhere in the panel and runs before the roll, so its
    // handler sees the old mode.
    if (rect().contains(pos) && OnClick)
        OnClick(this);
    // The release point as unsigned 16-bit client coordinates: a release left of or above
    // the panel is far outside the caption.
    const int x = static_cast<uint16_t>(pos.x());
    const int y = static_cast<uint16_t>(pos.y());
    const int M = FMargin;
    const bool surLegende = M < x && x < width() - M - 1 && M < y && y < M + FCaptionHeight;
    if (surLegende && (FAlign == alNone || FAlign == alTop || FAlign == alBottom))
        SetRollMode(FRollMode == rmRoll ? rmUnroll : rmRoll);
}

void TQJPanel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (FRollMode != rmUnroll || !FAllowResize)
        return;
    const QPoint pos = event->position().toPoint();
    const int x = static_cast<uint16_t>(pos.x());
    const int y = static_cast<uint16_t>(pos.y());
    const int M = FMargin;
    const int H = height();
    // A strip of four pixel rows just above the lower margin: for H = 200 and M = 2, y from 194 to
    // 197.
    const bool dansBande = H - M - 4 <= y && y <= H - M - 1;
    if (dansBande && M < x && x < width() - M - 1)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();

    const bool gauche = event->buttons() & Qt::LeftButton;
    const int yEcran = static_cast<int>(event->globalPosition().y());
    // The release handler does not touch FResizing; the first move without the left button ends
    // the drag.
    if (!gauche && FResizing)
        FResizing = false;
    if (dansBande && gauche && !FResizing) {
        FResizing = true;
        // The offset stays fixed during the drag, so the height is the pointer's screen y minus
        // it: grabbed at 500 with H = 200 it is 300, and moving to 520 gives 220.
        FDecalageSaisie = yEcran - H;
    }
    if (FResizing) {
        // Once started, the drag goes on outside the strip. The minimum, 41 with the defaults, is
        // 10 above the rolled height, so part of the body stays visible.
        zr8::appliqueValeur(*this, atHeight, std::max(yEcran - FDecalageSaisie, 2 * M + FCaptionHeight + 12));
        Repeint();
    }
}

#pragma once
// TQJPanel: a container with a rounded caption band and a triangle arrow. A click on the
// caption rolls the panel up to its caption (its children hidden) or unrolls it to its
// remembered height, with a short height animation; the lower edge can be dragged.
#include <QString>
#include <QWidget>

#include "controls/spk_animator.h"
#include "controls/tcolor.h"
#include "controls/types_vcl.h"

enum TRollMode { rmUnroll, rmRoll };
enum TGradientMode { gmNone, gmUser, gmAuto };
enum TGradientType { gtVertical, gtHorizontal };

class TQJPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int UnrollHeight READ UnrollHeight WRITE SetUnrollHeight)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int MarginColor READ MarginColor WRITE SetMarginColor)
    Q_PROPERTY(int CaptionHeight READ CaptionHeight WRITE SetCaptionHeight)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(bool AllowResize READ AllowResize WRITE SetAllowResize)
    Q_PROPERTY(bool Animate READ Animate WRITE SetAnimate)
    Q_PROPERTY(bool HideChildren READ HideChildren WRITE SetHideChildren)
    Q_PROPERTY(int CaptionColorFrom READ CaptionColorFrom WRITE SetCaptionColorFrom)
    Q_PROPERTY(int CaptionColorTo READ CaptionColorTo WRITE SetCaptionColorTo)
    Q_PROPERTY(int PanelColorFrom READ PanelColorFrom WRITE SetPanelColorFrom)
    Q_PROPERTY(int PanelColorTo READ PanelColorTo WRITE SetPanelColorTo)
    Q_PROPERTY(int ArrowColor READ ArrowColor WRITE SetArrowColor)
    Q_PROPERTY(QString About READ About)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Color READ Color WRITE SetColor)

public:
    // `horloge`: the clock of the roll animation (null: the process clock).
    explicit TQJPanel(QWidget* parent = nullptr, zr8::Clock* horloge = nullptr);

    int32_t UnrollHeight() const { return FUnrollHeight; }
    int32_t Margin() const { return FMargin; }
    TColor MarginColor() const { return FMarginColor; }
    int32_t CaptionHeight() const { return FCaptionHeight; }
    TColor BorderColor() const { return FBorderColor; }
    bool AllowResize() const { return FAllowResize; }
    bool Animate() const { return FAnimate; }
    bool HideChildren() const { return FHideChildren; }
    TRollMode RollMode() const { return FRollMode; }
    TGradientMode CaptionGradientMode() const { return FCaptionGradientMode; }
    TColor CaptionColorFrom() const { return FCaptionColorFrom; }
    TColor CaptionColorTo() const { return FCaptionColorTo; }
    TGradientType CaptionGradientType() const { return FCaptionGradientType; }
    TGradientMode PanelGradientMode() const { return FPanelGradientMode; }
    TColor PanelColorFrom() const { return FPanelColorFrom; }
    TColor PanelColorTo() const { return FPanelColorTo; }
    TGradientType PanelGradientType() const { return FPanelGradientType; }
    TColor ArrowColor() const { return FArrowColor; }
    QString About() const { return QStringLiteral("version 1.1 By QJV"); }
    // Properties of the panel base.
    TColor Color() const { return FColor; }
    const QString& Caption() const { return FCaption; }
    const Police& Font() const { return FFont; }
    TAlign Align() const { return FAlign; }
    bool Resizing() const { return FResizing; }
    TSpkAnimator& Animator() { return FAnimator; }

    // Stores only: a panel built in code that rolls while this is 0 takes its height then.
    void SetUnrollHeight(int32_t valeur) { FUnrollHeight = valeur; }
    void SetMargin(int32_t valeur);
    void SetMarginColor(TColor valeur);
    void SetCaptionHeight(int32_t valeur);
    void SetBorderColor(TColor valeur);
    void SetAllowResize(bool valeur);
    void SetAnimate(bool valeur) { FAnimate = valeur; }
    void SetHideChildren(bool valeur) { FHideChildren = valeur; }
    // Rolls or unrolls; nothing when already in that mode or while an animation runs.
    void SetRollMode(TRollMode mode);
    void SetCaptionGradientMode(TGradientMode valeur);
    void SetCaptionColorFrom(TColor valeur);
    void SetCaptionColorTo(TColor valeur);
    void SetCaptionGradientType(TGradientType valeur);
    void SetPanelGradientMode(TGradientMode valeur);
    void SetPanelColorFrom(TColor valeur);
    void SetPanelColorTo(TColor valeur);
    void SetPanelGradientType(TGradientType valeur);
    void SetArrowColor(TColor valeur);
    void SetColor(TColor valeur);
    void SetCaption(const QString& valeur);
    void SetFont(const Police& valeur);
    // How the panel sits in its parent: its size policy follows (top and bottom panels keep
    // their height, left and right ones their width), and only alNone, alTop and alBottom
    // panels roll on a caption click.
    void SetAlign(TAlign valeur);
    // Form designer mode: the unrolled height is remembered at each paint.
    void SetDesigning(bool valeur);

    QSize sizeHint() const override { return size(); }
    // The height is the panel's own (rolled, unrolled or dragged): children laid out inside are
    // clipped by it, never a reason for the parent's layout to make the panel taller.
    QSize minimumSizeHint() const override { return {}; }

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int HauteurEnroulee() const { return 2 * FMargin + FCaptionHeight + 2; }
    void Repeint() { update(); }
    // Stores a property's new value and repaints.
    template <typename T>
    void Stocke(T& champ, const T& valeur)
    {
        champ = valeur;
        Repeint();
    }
    void AlignControls();
    void OnFinishAnimation();
    void HideComponents();
    void ShowComponents();
    void DrawFleche(QPainter& canvas);
    void PeintLegende(QPainter& canvas, int R);
    void PeintCorps(QPainter& canvas, int R, int B);

    TSpkAnimator FAnimator;
    TRollMode FRollMode = rmUnroll;
    bool FResizing = false;
    int FDecalageSaisie = 0;
    int32_t FMargin = 2;
    TColor FMarginColor = 0xCBC2BB;
    int32_t FCaptionHeight = 25;
    TColor FBorderColor = 0x746D66;
    bool FAllowResize = false;
    bool FAnimate = true;
    bool FHideChildren = true;
    TGradientMode FCaptionGradientMode = gmNone;
    TColor FCaptionColorFrom = 0xCBC2BB;
    TColor FCaptionColorTo = 0xCBC2BB;
    TGradientType FCaptionGradientType = gtVertical;
    TGradientMode FPanelGradientMode = gmNone;
    TColor FPanelColorFrom = 0xCBC2BB;
    TColor FPanelColorTo = 0xCBC2BB;
    TGradientType FPanelGradientType = gtVertical;
    int32_t FUnrollHeight = 0;
    TColor FArrowColor = 0;
    TColor FColor = 0xA99E94;
    QString FCaption;
    Police FFont;
    TAlign FAlign = alTop;
    bool FDesigning = false;
};

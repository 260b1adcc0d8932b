#pragma once
// TQJBouton: the suite's gradient push button (rounded, banded two-colour gradient, drop-shadow
// outline, border, optional transparent picture, centred caption with optional text shadow).
#include <QImage>
#include <QString>
#include <QWidget>

#include "controls/tcolor.h"
#include "controls/types_vcl.h"

class QPainter;

// The plates editor carries the older 1.2 button: always drawn with its shadow outline,
// and entering or leaving never changes its border colour.
enum class VersionBouton { V1_2, V1_3 };

class TQJBouton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int ColorFrom READ ColorFrom WRITE SetColorFrom)
    Q_PROPERTY(int ColorTo READ ColorTo WRITE SetColorTo)
    Q_PROPERTY(int DisabledColorFrom READ DisabledColorFrom WRITE SetDisabledColorFrom)
    Q_PROPERTY(int DisabledColorTo READ DisabledColorTo WRITE SetDisabledColorTo)
    Q_PROPERTY(int OverColorFrom READ OverColorFrom WRITE SetColorOverFrom)
    Q_PROPERTY(int OverColorTo READ OverColorTo WRITE SetColorOverTo)
    Q_PROPERTY(int ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool TextShadow READ TextShadow WRITE SetShadow)
    Q_PROPERTY(QImage Image READ Image WRITE SetImage)
    Q_PROPERTY(int ImageTop READ ImageTop WRITE SetImageTop)
    Q_PROPERTY(int ImageLeft READ ImageLeft WRITE SetImageLeft)
    Q_PROPERTY(QString About READ About)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int TextShadowColor READ TextShadowColor WRITE SetTextShadowColor)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(bool BorderVisible READ BorderVisible WRITE SetBorderVisible)

public:
    explicit TQJBouton(QWidget* parent = nullptr, VersionBouton version = VersionBouton::V1_3);

    TColor ColorFrom() const { return FColorFrom; }
    TColor ColorTo() const { return FColorTo; }
    TColor DisabledColorFrom() const { return FDisabledColorFrom; }
    TColor DisabledColorTo() const { return FDisabledColorTo; }
    TColor OverColorFrom() const { return FOverColorFrom; }
    TColor OverColorTo() const { return FOverColorTo; }
    TColor ShadowColor() const { return FShadowColor; }
    const Police& Font() const { return FFont; }
    const Police& OverFont() const { return FOverFont; }
    const Police& DisabledFont() const { return FDisabledFont; }
    const QString& Caption() const { return FCaption; }
    bool TextShadow() const { return FTextShadow; }
    const QImage& Image() const { return FImage; }
    int ImageTop() const { return FImageTop; }
    int ImageLeft() const { return FImageLeft; }
    QString About() const;
    bool Enabled() const { return FEnabled; }
    TColor TextShadowColor() const { return FTextShadowColor; }
    TColor BorderColor() const { return FBorderColor; }
    TBevelStyle TextShadowStyle() const { return FTextShadowStyle; }
    // Always true on the 1.2 button, which has no such property.
    bool BorderVisible() const { return FVersion == VersionBouton::V1_2 || FBorderVisible; }
    VersionBouton Version() const { return FVersion; }

    // The look the next paint uses and the press offset (3 while a mouse button is held).
    TColor CurrentColorFrom() const { return FCurrentColorFrom; }
    TColor CurrentColorTo() const { return FCurrentColorTo; }
    const Police& CurrentFont() const { return FCurrentFont; }
    int PressOffset() const { return FPressOffset; }

    void SetColorFrom(TColor valeur);
    void SetColorTo(TColor valeur);
    void SetColorOverFrom(TColor valeur);
    void SetColorOverTo(TColor valeur);
    void SetDisabledColorFrom(TColor valeur);
    void SetDisabledColorTo(TColor valeur);
    void SetShadowColor(TColor valeur);
    void SetTextShadowColor(TColor valeur);
    void SetBorderColor(TColor valeur);
    void SetFont(const Police& valeur);
    void SetOverFont(const Police& valeur);
    void SetDisabledFont(const Police& valeur);
    void SetCaption(const QString& valeur);
    void SetShadow(bool valeur);
    void SetTextShadowStyle(TBevelStyle valeur);
    // Copies the picture and centres it on the button.
    void SetImage(const QImage& valeur);
    void SetImageTop(int valeur);
    void SetImageLeft(int valeur);
    // Sets the widget's enabled state and the button's own flag; enabling brings back the
    // normal look.
    void SetEnabled(bool valeur);
    // Does not repaint by itself; ignored by the 1.2 button.
    void SetBorderVisible(bool valeur);
    // Form designer mode: no press offset, and a dashed frame around the button.
    void SetDesigning(bool valeur);

    // Paints the button on `canvas` (the control's own painter when painting).
    void DoVertical(QPainter& canvas);

    QSize sizeHint() const override { return size(); }

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void StyleChanged() { update(); }
    // Stores a property's new value and repaints.
    template <typename T>
    void Stocke(T& champ, const T& valeur)
    {
        champ = valeur;
        StyleChanged();
    }
    void MouseDown(QMouseEvent* event);
    void SurvolChange(TColor de, TColor a, const Police& police);
    // Sets the pair and font the next paint uses.
    void Apparence(TColor de, TColor a, const Police& police);
    void DessineLegende(QPainter& canvas, int q);

    VersionBouton FVersion;
    Police FFont;
    Police FOverFont;
    Police FDisabledFont;
    Police FCurrentFont;
    QString FCaption;
    TColor FColorFrom = clGray;
    TColor FColorTo = clSilver;
    TColor FOverColorFrom = 0x808080;
    TColor FOverColorTo = 0xC0C0C0;
    TColor FDisabledColorFrom = 0x7F7F7F;
    TColor FDisabledColorTo = clWhite;
    TColor FCurrentColorFrom = clGray;
    TColor FCurrentColorTo = clSilver;
    TColor FShadowColor = 0xC0C0C0;
    bool FTextShadow = false;
    int FPressOffset = 0;
    QImage FImage;
    QImage FImageTransparente; // FImage with its automatic transparent colour cleared
    int FImageTop = 0;
    int FImageLeft = 0;
    bool FEnabled = true;
    TColor FTextShadowColor = 0xFFFFFF;
    TColor FBorderColor = 0x666666;
    TBevelStyle FTextShadowStyle = bsLowered;
    bool FBorderVisible = true;
    bool FDesigning = false;
};

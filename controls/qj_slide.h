#pragma once
// TQJSlide: the settings pages' slider. It paints only its thumb picture, moved along a
// horizontal or vertical track that lies behind it (the control paints no background), and
// holds a real value between Min and Max snapped to Step. OnChange is raised on every change
// of the value, OnChanged once per mouse release after a change. TCustomSlide holds all the
// behaviour; TQJSlide publishes it.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "controls/types_vcl.h"

enum TSlideBarKind { sbVertical, sbHorizontal };

// The states a control is drawn in; the slider uses dsDisabled, dsHot (the pointer is over
// the thumb) and dsFocused (a left-button drag).
enum TDrawStateFlag : uint16_t {
    dsDisabled = 1 << 0,
    dsPressed = 1 << 1,
    dsHot = 1 << 2,
    dsFocused = 1 << 3,
    dsChecked = 1 << 4,
    dsExpanded = 1 << 5,
    dsDefaulted = 1 << 6,
    dsThin = 1 << 7,
    dsFlat = 1 << 8,
};
using TDrawState = uint16_t;

class TQJSlide;

class TCustomSlide : public QWidget {
    Q_OBJECT

public:
    explicit TCustomSlide(QWidget* parent = nullptr);

    TSlideBarKind Kind() const { return FKind; }
    double Min() const { return FMin; }
    double Max() const { return FMax; }
    double Step() const { return FStep; }
    double Position() const { return FPosition; }
    TQJSlide* Image() const { return FImage; }
    const QImage& Glyph() const { return FGlyph; }
    TDrawState DrawState() const { return FDrawState; }

    void SetDrawState(TDrawState etat);
    // Clamped to Min..Max, then snapped to Step (round half to even); OnChange when it differs.
    void SetPosition(double valeur);
    // Keep Min <= Max; Position is not clamped again.
    void SetMin(double valeur);
    void SetMax(double valeur);
    void SetStep(double valeur) { FStep = valeur; }
    // Swaps width and height and takes the thumb's size across the track (not while loading).
    void SetKind(TSlideBarKind valeur);
    // The thumb picture (its bottom-left pixel's colour is transparent); sets the size
    // across the track.
    void SetThumb(const QImage& image);
    // Another slider whose Glyph serves as thumb when this one has none; anything else clears it.
    void SetImage(QWidget* controle);
    // While a form is being set up, a change of Kind changes nothing else.
    void SetLoading(bool valeur) { FLoading = valeur; }
    // Form designer mode: the whole control is repainted, with a dashed frame.
    void SetDesigning(bool valeur);

    // The area around the thumb's centre: 18 x 26 on a horizontal slider, 26 x 18 on a
    // vertical one. Min is at the left or at the bottom.
    TRect ThumbArea() const;
    // Repaints that area of what lies behind the control, and the control over it.
    void InvalidateThumbArea(const TRect& zone);
    // step x the nearest integer to value / step (halves to even); 0 when step is 0.
    static double RoundToStep(double step, double valeur);

    QSize sizeHint() const override { return size(); }

    TNotifyEvent OnDraw;
    TNotifyEvent OnChange;
    TNotifyEvent OnChanged;

protected:
    virtual void Change();
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Position's share of the range (0 at Min, 1 at Max; 0 when the range is empty).
    double Fraction() const;
    // The picture the thumb is drawn with now.
    void PrendImageCurseur();
    // A drawing mode flag, set or cleared.
    void Etat(TDrawStateFlag drapeau, bool present);

    TSlideBarKind FKind = sbVertical;
    double FMin = 0;
    double FMax = 100;
    QPointer<TQJSlide> FImage;
    bool FChanged = false;
    QImage FGlyph;
    QImage FTravail; // the thumb as last drawn (transparent colour cleared)
    double FStep = 1;
    double FPosition = 0;
    int FPressX = 0;
    int FPressY = 0;
    double FPressPosition = 0;
    TDrawState FDrawState = 0;
    bool FLoading = false;
    bool FDesigning = false;
};

class TQJSlide : public TCustomSlide {
    Q_OBJECT
    Q_PROPERTY(int Kind READ kind WRITE setKind)
    Q_PROPERTY(double Min READ Min WRITE SetMin)
    Q_PROPERTY(double Max READ Max WRITE SetMax)
    Q_PROPERTY(double Step READ Step WRITE SetStep)
    Q_PROPERTY(double Position READ Position WRITE SetPosition)
    Q_PROPERTY(QWidget* Image READ image WRITE SetImage)
    Q_PROPERTY(QImage Glyph READ Glyph WRITE SetThumb)

public:
    explicit TQJSlide(QWidget* parent = nullptr) : TCustomSlide(parent) {}

private:
    int kind() const { return Kind(); }
    void setKind(int valeur) { SetKind(valeur == sbHorizontal ? sbHorizontal : sbVertical); }
    QWidget* image() const;
};

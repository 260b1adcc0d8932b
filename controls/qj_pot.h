#pragma once
// TQJPot: a knob. It draws its picture and a needle whose angle shows an integer value
// (0 points up, values turn clockwise), and changes the value by vertical dragging with any
// button (downwards increases), (Maxi - Mini) div Height per pixel.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "controls/tcolor.h"
#include "controls/types_vcl.h"

class TQJPot : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage GlyphButton READ GlyphButton WRITE SetBouton)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int LineColor1 READ LineColor1 WRITE SetColorLine1)
    Q_PROPERTY(int LineColor2 READ LineColor2 WRITE SetColorLine2)
    Q_PROPERTY(int Mini READ Mini WRITE SetMini)
    Q_PROPERTY(int Maxi READ Maxi WRITE SetMaxi)
    Q_PROPERTY(QWidget* Image READ image WRITE SetImage)

public:
    explicit TQJPot(QWidget* parent = nullptr);

    int Position() const { return FPosition; }
    int Mini() const { return FMini; }
    int Maxi() const { return FMaxi; }
    TColor LineColor1() const { return FLineColor1; }
    TColor LineColor2() const { return FLineColor2; }
    const QImage& GlyphButton() const { return FGlyphButton; }
    TQJPot* Image() const { return FImage; }

    // Clamped to Mini..Maxi; OnChange when it differs.
    void SetPosition(int valeur);
    // Stored as given, without a check.
    void SetMini(int valeur);
    void SetMaxi(int valeur);
    void SetColorLine1(TColor valeur);
    void SetColorLine2(TColor valeur);
    // The picture (its bottom-left pixel's colour is transparent); the knob takes its size.
    void SetBouton(const QImage& image);
    // Another knob whose picture serves when this one has none; anything else clears it.
    void SetImage(QWidget* controle);
    // Form designer mode: a dashed frame around the knob.
    void SetDesigning(bool valeur);

    // The needle's outer end for the current position (its centre is (Height / 2, Height / 2)).
    QPoint BoutAiguille() const;

    QSize sizeHint() const override { return size(); }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* image() const { return FImage; }
    template <typename T>
    void Stocke(T& champ, const T& valeur)
    {
        champ = valeur;
        update();
    }

    int FPosition = 0;
    int FPressPosition = 0;
    QPointer<TQJPot> FImage;
    int FMini = 0;
    int FMaxi = 350;
    int FPressY = 0;
    QImage FGlyphButton;
    QImage FTravail; // the picture as last drawn (transparent colour cleared)
    TColor FLineColor1 = 0xC0C0C0;
    TColor FLineColor2 = 0xFFFFFF;
    bool FDragging = false;
    bool FChanged = false;
    bool FDesigning = false;
};

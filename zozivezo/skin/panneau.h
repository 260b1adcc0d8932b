#pragma once
// TPanel: the plain panel of the settings forms, with the class library's panel properties
// that the skin sets: two bevels, a single-line border, its own or its parent's colour, and a
// centred caption. Its contents margins follow its edges, so a layout inside keeps clear of them.
#include <QString>
#include <QWidget>

#include "controls/tcolor.h"
#include "controls/types_vcl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    TBevelCut BevelInner() const { return FBevelInner; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    // The parent's colour while ParentColor is set.
    TColor Color() const;
    bool ParentColor() const { return FParentColor; }
    const QString& Caption() const { return FCaption; }
    TAlign Align() const { return FAlign; }

    void SetBevelOuter(TBevelCut valeur);
    void SetBevelInner(TBevelCut valeur);
    void SetBorderStyle(TBorderStyle valeur);
    // A new colour is the panel's own: it clears ParentColor.
    void SetColor(TColor valeur);
    void SetParentColor(bool valeur);
    void SetCaption(const QString& valeur);
    // Top and bottom panels keep their height in a layout, left and right ones their width.
    void SetAlign(TAlign valeur);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void bordsChanges();
    int largeurBords() const;

    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    TBorderStyle FBorderStyle = bsNone;
    TColor FColor = clBtnFace;
    bool FParentColor = false;
    QString FCaption;
    TAlign FAlign = alNone;
};

// The background colour of a form or panel as a TColor.
TColor CouleurFond(const QWidget* w);
// Sets the background colour of a form or panel (a TPanel's Color).
void FixeCouleurFond(QWidget* w, TColor couleur);
// Sets a panel's colour and its palette's window colour alike, for whoever reads what lies behind
// the widgets inside it (a label picking a readable colour, the screen check).
void FixeCouleurPanneauEtPalette(TPanel* panneau, TColor couleur);

/*
 * Draws a gradient push button and reports mouse actions through callbacks. Three looks (normal,
 * hover, disabled), each a colour pair and a font, are stored apart from the current look, which
 * is the one DoVertical paints with. Entering, leaving and enabling copy a stored look into the
 * current one through Apparence, and the paint itself copies the disabled look when FEnabled is
 * false. A press sets FPressOffset, which feeds the band geometry, and a release clears it before
 * raising OnClick and OnMouseUp.
 */
#include "controls/qjv_bouton.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/bandes_bouton.h"
#include "controls/canevas.h"
#include "controls/contraste.h"

namespace {

constexpr int kDecalageAppui = 3;

} // namespace

TQJBouton::TQJBouton(QWidget* parent, VersionBouton version)
    : QWidget(parent), FVersion(version)
{
    FFont = zr8::policeParDefaut();
    FOverFont = FFont;
    FDisabledFont = FFont;
    FDisabledFont.Color = 0xC0C0C0;
    // The current font has to be filled here, as a paint may come before any pointer event; the
    // current colours start at the normal ones through their initialisers.
    FCurrentFont = FFont;
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(65, 65);
}

QString TQJBouton::About() const
{
    return FVersion == VersionBouton::V1_2 ? QStringLiteral("version 1.2 By QJV")
                                           : QStringLiteral("version 1.3 By QJV");
}

// Qt widgets are always double-buffered, so the colour setters have no parent form or panel
// to switch to double buffering.

void TQJBouton::SetColorFrom(TColor valeur)
{
    FColorFrom = valeur;
    // Written to the current look too, so the new colour shows at once, even while the pointer is
    // over the button. The hover setters store their value alone, and it shows at the next
    // enterEvent.
    FCurrentColorFrom = valeur;
    StyleChanged();
}

void TQJBouton::SetColorTo(TColor valeur)
{
    FColorTo = valeur;
    FCurrentColorTo = valeur;
    StyleChanged();
}

void TQJBouton::SetColorOverFrom(TColor valeur) { Stocke(FOverColorFrom, valeur); }
void TQJBouton::SetColorOverTo(TColor valeur) { Stocke(FOverColorTo, valeur); }
void TQJBouton::SetDisabledColorFrom(TColor valeur) { Stocke(FDisabledColorFrom, valeur); }
void TQJBouton::SetDisabledColorTo(TColor valeur) { Stocke(FDisabledColorTo, valeur); }
void TQJBouton::SetShadowColor(TColor valeur) { Stocke(FShadowColor, valeur); }
void TQJBouton::SetTextShadowColor(TColor valeur) { Stocke(FTextShadowColor, valeur); }
void TQJBouton::SetBorderColor(TColor valeur) { Stocke(FBorderColor, valeur); }

void TQJBouton::SetFont(const Police& valeur)
{
    FFont = valeur;
    FCurrentFont = FFont;
    StyleChanged();
}

void TQJBouton::SetOverFont(const Police& valeur) { Stocke(FOverFont, valeur); }
void TQJBouton::SetDisabledFont(const Police& valeur) { Stocke(FDisabledFont, valeur); }
void TQJBouton::SetCaption(const QString& valeur) { Stocke(FCaption, valeur); }
void TQJBouton::SetShadow(bool valeur) { Stocke(FTextShadow, valeur); }
void TQJBouton::SetTextShadowStyle(TBevelStyle valeur) { Stocke(FTextShadowStyle, valeur); }

void TQJBouton::SetImage(const QImage& valeur)
{
    FImage = valeur;
    FImageTransparente = zr8::imageTransparente(valeur);
    // Centred with the button's present size; a later resize does not move the picture. Positions
    // set earlier are overwritten, so set them after the picture. A picture 24 high on a button 65
    // high gets (65 - 24) / 2 = 20.
    FImageTop = (height() - FImage.height()) / 2;
    FImageLeft = (width() - FImage.width()) / 2;
    StyleChanged();
}

void TQJBouton::SetImageTop(int valeur) { Stocke(FImageTop, valeur); }
void TQJBouton::SetImageLeft(int valeur) { Stocke(FImageLeft, valeur); }

void TQJBouton::SetEnabled(bool valeur)
{
    setEnabled(valeur);
    // DoVertical and SurvolChange consult this flag, not isEnabled(), so the look follows
    // SetEnabled and not a direct setEnabled() call.
    FEnabled = valeur;
    // Painting while disabled overwrites the current look, so the normal one has to be put back.
    if (valeur)
        Apparence(FColorFrom, FColorTo, FFont);
    StyleChanged();
}

void TQJBouton::SetBorderVisible(bool valeur)
{
    if (FVersion != VersionBouton::V1_2)
        FBorderVisible = valeur;
}

void TQJBouton::SetDesigning(bool valeur) { Stocke(FDesigning, valeur); }

void TQJBouton::paintEvent(QPaintEvent*)
{
    QPainter canevas(this);
    DoVertical(canevas);
    if (FDesigning)
        zr8::cadreConception(canevas, width(), height());
}

void TQJBouton::DoVertical(QPainter& canevas)
{
    const int W = width();
    const int H = height();
    const int p = FPressOffset;
    const int q = p / 4;

    canevas.setBrush(Qt::NoBrush);
    if (BorderVisible()) {
        canevas.setPen(QPen(zr8::versQColor(FShadowColor), 2));
        zr8::rectangleArrondi(canevas, 2, 2, W - 2, H - 1, 10);
    }

    // Applied at each paint, so a disabled colour or font set meanwhile is picked up. Apparence
    // must stay free of update(), which would schedule a new paint from within each paint.
    if (!FEnabled)
        Apparence(FDisabledColorFrom, FDisabledColorTo, FDisabledFont);

    const zr8::BandesBouton bandes = zr8::CalculeBandesBouton(
        W, H, p, zr8::ColorToRGB(FCurrentColorFrom), zr8::ColorToRGB(FCurrentColorTo));
    for (const auto* liste : {&bandes.Hautes, &bandes.Basses})
        for (const zr8::BandeBouton& b : *liste)
            zr8::remplitRectangle(canevas, b.Left, b.Top, b.Right, b.Bottom, static_cast<TColor>(b.Rgb));
    const zr8::BandeBouton& bas = bandes.Bas;
    zr8::remplitRectangle(canevas, bas.Left, bas.Top, bas.Right, bas.Bottom, static_cast<TColor>(bas.Rgb));

    // With no brush the border stays an outline and leaves the gradient visible.
    canevas.setBrush(Qt::NoBrush);
    canevas.setPen(QPen(zr8::versQColor(FBorderColor), 1));
    zr8::rectangleArrondi(canevas, 0, 0, W - 3, H - 2, 10);

    if (!FImageTransparente.isNull())
        canevas.drawImage(FImageLeft + q, FImageTop - q, FImageTransparente);

    if (!FCaption.isEmpty())
        DessineLegende(canevas, q);
}

void TQJBouton::DessineLegende(QPainter& canevas, int q)
{
    // A text 41 wide on a button 65 wide gives cx = 12. With q at 0 the caption starts at cx - 1 =
    // 11, a lowered shadow at 12, so it shows right and below, and the other style at 10, left and
    // above.
    const int cx = (width() - zr8::largeurTexte(FCurrentFont, FCaption)) / 2;
    const int cy = (height() - zr8::hauteurTexte(FCurrentFont)) / 2;
    if (FTextShadow) {
        Police ombre = FCurrentFont;
        ombre.Color = FTextShadowColor;
        if (FTextShadowStyle == bsLowered)
            zr8::texteA(canevas, cx + q, cy - q, FCaption, ombre);
        else
            zr8::texteA(canevas, cx - 2 + q, cy - 2 + q, FCaption, ombre);
    }
    // The caption reads on the face's gradient whatever colours the look gave; a disabled
    // button keeps its greyed caption, which says that it cannot be used.
    Police legende = FCurrentFont;
    // Adjusted on a copy at each paint, so FCurrentFont keeps the colour that was set and the next
    // gradient starts from it again.
    if (FEnabled)
        legende.Color = zr8::nuanceLisibleSurDegrade(legende.Color, FCurrentColorFrom, FCurrentColorTo);
    zr8::texteA(canevas, cx - 1 + q, cy - 1 - q, FCaption, legende);
}

// The pointer entering or leaving: the hover or the normal look (a disabled button keeps its
// look); without the drop-shadow outline the border takes the look's top colour.
void TQJBouton::enterEvent(QEnterEvent*) { SurvolChange(FOverColorFrom, FOverColorTo, FOverFont); }

void TQJBouton::leaveEvent(QEvent*) { SurvolChange(FColorFrom, FColorTo, FFont); }

void TQJBouton::SurvolChange(TColor de, TColor a, const Police& police)
{
    if (FEnabled) {
        Apparence(de, a, police);
        // The 1.2 button never gets past this test, as its BorderVisible() is always true.
        // Otherwise the BorderColor property itself is replaced: entering with the default hover
        // colours leaves it at 0x808080.
        if (!BorderVisible())
            SetBorderColor(de);
    }
    StyleChanged();
}

void TQJBouton::Apparence(TColor de, TColor a, const Police& police)
{
    FCurrentColorFrom = de;
    FCurrentColorTo = a;
    FCurrentFont = police;
}

// A press, or the second press of a double click (the event then carries ssDouble).
void TQJBouton::MouseDown(QMouseEvent* event)
{
    event->accept();
    TMouseButton bouton;
    if (!zr8::boutonSouris(*event, bouton))
        return;
    const TShiftState etat = zr8::etatTouches(*event);
    if (!FDesigning)
        FPressOffset = kDecalageAppui;
    StyleChanged();
    // On a double click, OnDblClick comes before the OnMouseDown of the second press.
    if ((etat & ssDouble) && OnDblClick)
        OnDblClick(this);
    if (OnMouseDown)
        OnMouseDown(this, bouton, etat, event->position().toPoint().x(), event->position().toPoint().y());
}

void TQJBouton::mousePressEvent(QMouseEvent* event) { MouseDown(event); }

void TQJBouton::mouseDoubleClickEvent(QMouseEvent* event) { MouseDown(event); }

void TQJBouton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    TMouseButton bouton;
    if (!zr8::boutonSouris(*event, bouton))
        return;
    FPressOffset = 0;
    StyleChanged();
    // Both handlers see the press offset already cleared. OnMouseUp is read after OnClick returns,
    // so the OnClick handler must not destroy the button.
    if (OnClick)
        OnClick(this);
    if (OnMouseUp)
        OnMouseUp(this, bouton, zr8::etatTouches(*event), event->position().toPoint().x(),
                  event->position().toPoint().y());
}

void TQJBouton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseMove)
        OnMouseMove(this, zr8::etatTouches(*event), event->position().toPoint().x(),
                    event->position().toPoint().y());
}

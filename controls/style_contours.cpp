/*
 * Draws check box and radio button outlines over what the base style has painted, and adjusts the
 * palette's selection colour against its selected text colour. Once InstalleStyleContours has
 * handed the style to QApplication, Qt itself calls polish for the palette and drawPrimitive at
 * each paint. The style keeps no state of its own: each outline is worked out afresh from the
 * palette in the option.
 */
#include "controls/style_contours.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include "controls/contraste.h"

namespace zr8 {

void StyleContours::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
        return;
    const QPalette& p = option->palette;
    // A list's check box lies on the list's base, under its text colour.
    const QPalette::ColorRole role = widget ? widget->backgroundRole() : QPalette::Window;
    const QColor fond = p.color(role);
    const QColor texte = p.color(role == QPalette::Base ? QPalette::Text : QPalette::WindowText);
    // The style's own outline where it shows, else a shade towards the text.
    const QColor trait = contourVisible(fond.darker(140), fond, texte);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
    painter->setPen(QPen(trait, 1));
    painter->setBrush(Qt::NoBrush);
    // The half pixel centres the one-pixel pen on a pixel: a rectangle 16 wide at 0 gives a frame
    // from 0.5 to 14.5, whose stroke covers 0 to 15 and stays inside the option's area.
    const QRectF cadre = QRectF(option->rect).adjusted(0.5, 0.5, -1.5, -1.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(cadre);
    else
        painter->drawRect(cadre);
    painter->restore();
}

void StyleContours::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    // The disabled group keeps the colours the base style gave it.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        const QColor selection = palette.color(groupe, QPalette::Highlight);
        palette.setColor(groupe, QPalette::Highlight,
                         nuanceLisible(selection, palette.color(groupe, QPalette::HighlightedText)));
    }
}

void InstalleStyleContours()
{
    // A second call finds the style in place and does nothing; setStyle takes ownership of the new
    // object.
    if (!dynamic_cast<StyleContours*>(QApplication::style()))
        QApplication::setStyle(new StyleContours);
}

} // namespace zr8

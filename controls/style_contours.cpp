#include "controls/style_contours.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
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
    const QColor fond = widget ? p.color(widget->backgroundRole()) : p.color(QPalette::Window);
    // The style's own outline where it shows, else a shade towards the text.
    const QColor trait = contourVisible(fond.darker(140), fond, p.color(QPalette::WindowText));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
    painter->setPen(QPen(trait, 1));
    painter->setBrush(Qt::NoBrush);
    const QRectF cadre = QRectF(option->rect).adjusted(0.5, 0.5, -1.5, -1.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(cadre);
    else
        painter->drawRect(cadre);
    painter->restore();
}

StyleContours* StyleContours::Instance()
{
    static QPointer<StyleContours> style;
    if (!style) {
        style = new StyleContours;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void ContoursLisibles(QWidget& fenetre)
{
    for (QWidget* w : fenetre.findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            w->setStyle(StyleContours::Instance());
}

} // namespace zr8

#include "viewer/search/onglets/vue_courbes.h"

#include <QMouseEvent>

VueCourbes::VueCourbes(QWidget* parent) : QChartView(new QChart, parent)
{
    setRubberBand(QChartView::RectangleRubberBand);
    // Every change redraws the whole chart: a lone point's value is written outside the series'
    // own area, where a partial redraw would leave the value of the layout before beside it.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setToolTip(QString::fromUtf8("Bouton de gauche: Zoom, Double click : Taille réelle, Bouton de droite : translation"));
}

void VueCourbes::TailleReelle()
{
    chart()->zoomReset();
}

void VueCourbes::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        translation_ = true;
        dernier_ = e->position();
        e->accept();
        return;
    }
    QChartView::mousePressEvent(e);
}

void VueCourbes::mouseMoveEvent(QMouseEvent* e)
{
    if (translation_) {
        const QPointF delta = e->position() - dernier_;
        chart()->scroll(-delta.x(), delta.y());
        dernier_ = e->position();
        e->accept();
        return;
    }
    QChartView::mouseMoveEvent(e);
}

void VueCourbes::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && translation_) {
        translation_ = false;
        e->accept();
        return;
    }
    QChartView::mouseReleaseEvent(e);
}

void VueCourbes::mouseDoubleClickEvent(QMouseEvent* e)
{
    TailleReelle();
    e->accept();
}

#include "controls/colonne_defilante.h"

#include <QEvent>
#include <QScrollBar>

ColonneDefilante::ColonneDefilante(QWidget* parent, QWidget* contenu) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Ignored);
    setWidget(contenu);
}

QSize ColonneDefilante::minimumSizeHint() const
{
    const int contenu = widget() ? widget()->minimumSizeHint().width() : 0;
    return {contenu + verticalScrollBar()->sizeHint().width(), 0};
}

bool ColonneDefilante::event(QEvent* e)
{
    // The content's layout changed (a panel unrolled, a wider control): the column's own width
    // follows.
    if (e->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::event(e);
}

#include "controls/types_vcl.h"

#include <QApplication>
#include <QMouseEvent>

namespace zr8 {

Police policeParDefaut()
{
    return Police{QApplication::font(), clWindowText};
}

bool boutonSouris(const QMouseEvent& event, TMouseButton& bouton)
{
    switch (event.button()) {
    case Qt::LeftButton: bouton = mbLeft; return true;
    case Qt::RightButton: bouton = mbRight; return true;
    case Qt::MiddleButton: bouton = mbMiddle; return true;
    default: return false;
    }
}

TShiftState etatTouches(const QMouseEvent& event)
{
    TShiftState etat = 0;
    const Qt::KeyboardModifiers touches = event.modifiers();
    if (touches & Qt::ShiftModifier)
        etat |= ssShift;
    if (touches & Qt::AltModifier)
        etat |= ssAlt;
    if (touches & Qt::ControlModifier)
        etat |= ssCtrl;
    const Qt::MouseButtons boutons = event.buttons();
    if (boutons & Qt::LeftButton)
        etat |= ssLeft;
    if (boutons & Qt::RightButton)
        etat |= ssRight;
    if (boutons & Qt::MiddleButton)
        etat |= ssMiddle;
    if (event.type() == QEvent::MouseButtonDblClick)
        etat |= ssDouble;
    return etat;
}

} // namespace zr8

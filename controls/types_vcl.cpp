/*
 * Translates Qt's mouse events and the application font into the types the controls use.
 * boutonSouris gives the one button that caused the event, while etatTouches packs the modifiers
 * and held buttons into bits.
 */
#include "controls/types_vcl.h"

#include <QApplication>
#include <QMouseEvent>

namespace zr8 {

Police policeParDefaut()
{
    return Police{QApplication::font(), clWindowText};
}

// When the result is false, bouton is left as it was, so the caller must not read it.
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
    static constexpr struct {
        Qt::KeyboardModifier touche;
        TShiftFlag drapeau;
    } touches[] = {{Qt::ShiftModifier, ssShift}, {Qt::AltModifier, ssAlt}, {Qt::ControlModifier, ssCtrl}};
    static constexpr struct {
        Qt::MouseButton bouton;
        TShiftFlag drapeau;
    } boutons[] = {{Qt::LeftButton, ssLeft}, {Qt::RightButton, ssRight}, {Qt::MiddleButton, ssMiddle}};
    // Shift with a left press gives 1 | 8 = 9; the second press of a left double click gives 64 |
    // 8 = 72.
    TShiftState etat = event.type() == QEvent::MouseButtonDblClick ? ssDouble : 0;
    for (const auto& t : touches)
        if (event.modifiers() & t.touche)
            etat |= t.drapeau;
    for (const auto& b : boutons)
        if (event.buttons() & b.bouton)
            etat |= b.drapeau;
    return etat;
}

} // namespace zr8

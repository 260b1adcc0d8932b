#pragma once
// Event and font types shared by the in-house controls and the forms that use them.
#include <cstdint>
#include <functional>

#include <QFont>

#include "controls/tcolor.h"

class QObject;
class QMouseEvent;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and mouse buttons held during a mouse event; ssDouble marks the second press of
// a double click.
enum TShiftFlag : uint16_t {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
    ssDouble = 1 << 6,
};
using TShiftState = uint16_t;

// Events of the controls: the first argument is the control that raises them.
using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)>;

enum TBevelStyle { bsLowered, bsRaised };

enum TBorderStyle { bsNone, bsSingle };

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A rectangle given by its four edges.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// A caption font: the Qt font and its colour.
struct Police {
    QFont Font;
    TColor Color = clWindowText;
    bool operator==(const Police&) const = default;
};

namespace zr8 {

// The application's default font in the window text colour.
Police policeParDefaut();

// The button a mouse event is about; false for buttons the controls do not handle
// (the extra side buttons).
bool boutonSouris(const QMouseEvent& event, TMouseButton& bouton);
// The keys and buttons held during the event (the button being released no longer counts).
TShiftState etatTouches(const QMouseEvent& event);

} // namespace zr8

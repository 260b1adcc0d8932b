#pragma once
// A spin edit whose value changes with its arrows (buttons, arrow and page keys, the wheel)
// only: typed text is dropped, as the recorder page's spins take no typing.
#include <QKeyEvent>
#include <QSpinBox>

class SpinFleches final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    void keyPressEvent(QKeyEvent* evenement) override
    {
        switch (evenement->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QSpinBox::keyPressEvent(evenement);
            return;
        default:
            evenement->ignore(); // Tab, Enter and the rest go on to the page
        }
    }
};

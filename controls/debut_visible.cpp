#include "controls/debut_visible.h"

#include <QLineEdit>

namespace zr8 {

void MontreDebutTexte(QLineEdit& champ)
{
    // Setting a text puts the cursor at its end, which scrolls the field there.
    QObject::connect(&champ, &QLineEdit::cursorPositionChanged, &champ, [&champ](int, int position) {
        if (position != 0 && !champ.hasFocus())
            champ.setCursorPosition(0);
    });
}

} // namespace zr8

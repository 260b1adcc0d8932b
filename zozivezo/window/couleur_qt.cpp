/*
 * Unpacks a colour for Qt: 0x00FF8000 gives red 0, green 128, blue 255.
 */
#include "zozivezo/window/couleur_qt.h"

QColor CouleurQt(int32_t couleur)
{
    if (couleur < 0)
        return QColor();
    const uint32_t c = uint32_t(couleur);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

/*
 * Limits the left edge to the desktop width, then moves the window; the top is used as given.
 */
#include "controls/bureau.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace zr8 {

void PlaceSurBureau(QWidget& fenetre, int gauche, int haut)
{
    const QScreen* ecran = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen();
    const int64_t bureau = ecran ? ecran->virtualGeometry().width() : 0;
    int64_t x = gauche;
    // At 1800, a window 300 wide on a 1920 desktop moves to 1620.
    if (bureau > 0 && x + fenetre.width() > bureau)
        x = bureau - fenetre.width();
    fenetre.move(int(std::max<int64_t>(x, 0)), haut);
}

} // namespace zr8

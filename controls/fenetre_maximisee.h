#pragma once
// Maximising a top-level window. Without a window manager nothing acts on the request and the
// window would keep the size its layout gives it; it first takes its screen's available area,
// which a window manager then replaces with its own maximised place.
#include <QScreen>
#include <QWidget>

namespace zr8 {

inline void Maximise(QWidget& fenetre)
{
    if (QScreen* ecran = fenetre.screen(); ecran && !fenetre.isMaximized())
        fenetre.setGeometry(ecran->availableGeometry());
    fenetre.setWindowState((fenetre.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

} // namespace zr8

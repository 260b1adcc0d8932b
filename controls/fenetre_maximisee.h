#pragma once
// A top-level window opened maximised. Without a window manager nothing acts on the request and
// the window would keep the size its layout gives it; it first takes the size of its screen's
// available area (where the form put it), which a window manager then replaces with its own
// maximised place. Its normal size is then that area's: for a window's first placement only.
#include <QScreen>
#include <QWidget>

namespace zr8 {

inline void OuvreMaximisee(QWidget& fenetre)
{
    if (QScreen* ecran = fenetre.screen(); ecran && !fenetre.isMaximized())
        fenetre.resize(ecran->availableGeometry().size());
    fenetre.setWindowState((fenetre.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

} // namespace zr8

#pragma once
// Mouse input delivered to a control through its top-level window, as the windowing system
// delivers it (enter and leave, implicit grab, double clicks).
#include <QInputDevice>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "controls/contraste.h"

namespace zr8::test {

// Qt's list of input devices is created before the test application, so that it outlives it:
// the pointing device the simulated mouse creates is a child of the application and leaves
// that list when the application is destroyed at exit.
inline const bool listePeripheriquesAvantApplication = (QInputDevice::devices(), true);

inline QWindow* fenetreDe(QWidget& controle) { return controle.window()->windowHandle(); }

inline QPoint dansFenetre(QWidget& controle, QPoint point) { return controle.mapTo(controle.window(), point); }

// Shows the control's top-level window and waits until it can take input.
inline bool montre(QWidget& controle)
{
    controle.window()->show();
    return QTest::qWaitForWindowExposed(controle.window());
}

inline void survole(QWidget& controle, QPoint point)
{
    QTest::mouseMove(fenetreDe(controle), dansFenetre(controle, point));
}

inline void appuie(QWidget& controle, QPoint point, Qt::MouseButton bouton = Qt::LeftButton,
                   Qt::KeyboardModifiers touches = {})
{
    QTest::mousePress(fenetreDe(controle), bouton, touches, dansFenetre(controle, point));
}

inline void relache(QWidget& controle, QPoint point, Qt::MouseButton bouton = Qt::LeftButton,
                    Qt::KeyboardModifiers touches = {})
{
    QTest::mouseRelease(fenetreDe(controle), bouton, touches, dansFenetre(controle, point));
}

inline void clique(QWidget& controle, QPoint point, Qt::MouseButton bouton = Qt::LeftButton)
{
    appuie(controle, point, bouton);
    relache(controle, point, bouton);
}

inline void cliqueCentre(QWidget& controle) { clique(controle, controle.rect().center()); }

// Press, release, second press (a double click), release.
inline void doubleClique(QWidget& controle, QPoint point)
{
    QTest::mouseDClick(fenetreDe(controle), Qt::LeftButton, {}, dansFenetre(controle, point));
    relache(controle, point);
}

// The colour of one pixel of the control as it paints now (0x00BBGGRR).
inline uint32_t pixel(QWidget& controle, int x, int y)
{
    const QColor c = controle.grab().toImage().pixelColor(x, y);
    return static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// The strongest contrast of a pixel of `zone` against the pixel at `fond`, as the control paints
// now: a painted text reads when its strokes reach 4.5.
inline double contrasteDansZone(QWidget& controle, const QRect& zone, QPoint fond)
{
    const QImage image = controle.grab().toImage();
    const QColor couleurFond = image.pixelColor(fond);
    double meilleur = 1;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            meilleur = std::max(meilleur, zr8::contraste(image.pixelColor(x, y), couleurFond));
    return meilleur;
}

} // namespace zr8::test

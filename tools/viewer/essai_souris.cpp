// Drives the pane mouse of the viewer on the demo, as an operator would, and reports each step
// on the standard output: the viewer's own entry runs, then, once its start has ended, CAM5's
// pane (a PTZ camera) is clicked and the wheel turned up one notch over it, pane 3 is
// double-clicked (shown alone) and the shown picture a second and a half later (the mosaic
// again), "Plein écran" is chosen in the pane menu and Escape leaves it, and a frame is dragged
// on CAM1's pane (a fixed camera); the screen with the zone dialog goes to the path in
// ZR8_CAPTURE and the window closes. Started by scripts/demo-mouse beside the recorder
// stand-in, whose log then holds the PTZ and zoom commands.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>
#include <QWidget>
#include <cstdio>

#include "platform/qt/fil_principal_qt.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/application_visu.h"

namespace {

QWidget* Image(QWidget& fenetre, int s)
{
    return fenetre.findChild<QWidget*>(QString("Image%1").arg(s));
}

void Souris(QWidget* cible, QEvent::Type type, QPoint point, Qt::MouseButtons boutons = Qt::LeftButton)
{
    if (!cible)
        return;
    const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, point, cible->mapToGlobal(point), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(cible, &e);
}

void DoubleClic(QWidget* cible)
{
    const QPoint p(30, 30);
    Souris(cible, QEvent::MouseButtonPress, p);
    Souris(cible, QEvent::MouseButtonRelease, p, Qt::NoButton);
    Souris(cible, QEvent::MouseButtonDblClick, p);
    Souris(cible, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "souris.png");

    return EssaiVisu(6, sortie, [&](int etape, QWidget* fenetre) {
        switch (etape) {
        case 1:
            Souris(Image(*fenetre, 5), QEvent::MouseMove, {60, 40}, Qt::NoButton);
            Souris(Image(*fenetre, 5), QEvent::MouseButtonPress, {60, 40});
            Souris(Image(*fenetre, 5), QEvent::MouseButtonRelease, {60, 40}, Qt::NoButton);
            std::printf("%s's pane clicked at 60, 40: active %d, PTZ %d\n", TableVoies[4].NomCamera, TableVoies[4].VoieActive,
                        TableVoies[4].PtzAutorise);
            break;
        case 2: {
            QWidget* image = Image(*fenetre, 5);
            QWheelEvent molette(QPointF(60, 40), image->mapToGlobal(QPointF(60, 40)), {}, QPoint(0, 120), Qt::NoButton,
                                {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(image, &molette);
            std::printf("wheel up over CAM5's pane\n");
            break;
        }
        case 3:
        case 4:
            // Shown alone through the one-pane mosaic, the camera is in pane 1.
            DoubleClic(Image(*fenetre, Mosaique().VueUniqueParEcran ? 1 : 3));
            std::printf("double-click: enlarged in place %d, one-pane mosaic %d (camera %s), mosaic code %d\n",
                        Live().VueAgrandie, Mosaique().VueUniqueParEcran, TableVoies[0].NomCamera,
                        Live().MosaiqueCourante.load());
            break;
        case 5: {
            auto* item = fenetre->findChild<QAction*>("MenuPleinEcran");
            if (item)
                item->trigger();
            std::printf("\"Plein \xC3\xA9" "cran\": full screen %d\n", Mosaique().PleinEcran);
            QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(fenetre, &echap);
            std::printf("Escape: full screen %d\n", Mosaique().PleinEcran);
            break;
        }
        case 6: {
            QWidget* image = Image(*fenetre, 1);
            Souris(image, QEvent::MouseButtonPress, {20, 20});
            Souris(image, QEvent::MouseMove, {150, 100});
            Souris(image, QEvent::MouseButtonRelease, {150, 100}, Qt::NoButton);
            const QWidget* zone = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "DRectangle" && w->isVisible())
                    zone = w;
            std::printf("frame dragged on CAM1's pane: zone dialog %s\n", zone ? "shown" : "hidden");
            break;
        }
        }
        return true;
    });
}

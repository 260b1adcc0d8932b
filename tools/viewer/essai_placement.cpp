// Drives pane placement in the viewer on the demo, as an operator would, and reports each step
// on the standard output: once the viewer's start has ended, a camera picked in the tree goes to
// pane 2 by a click, another to pane 4 by the thumbnail's release over it, pane 2 is emptied by a
// drag out of it to the left, the demo plan is placed in pane 1, and the pane of the camera the
// stand-in keeps silent (ZR8_SILENT_CAMERA, CAM3 by default) is watched until its stream is
// reported interrupted. The screen then goes to the path in ZR8_CAPTURE and the window closes.
// Started by scripts/demo-placement beside the recorder stand-in.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "platform/qt/fil_principal_qt.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/voies_alarmes.h"
#include "viewer/shell/application_visu.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace {

QWidget* Controle(QWidget& fenetre, const char* nom, int s)
{
    return fenetre.findChild<QWidget*>(QString("%1%2").arg(nom).arg(s));
}

void Souris(QWidget* cible, QEvent::Type type, QPoint point)
{
    if (!cible)
        return;
    const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons boutons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, point, cible->mapToGlobal(point), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(cible, &e);
}

int Camera(const char* nom)
{
    for (int n = 0; n < NombreCameras; ++n)
        if (std::strcmp(TableCameras[n].NomCamera, nom) == 0)
            return n;
    return -1;
}

int VoieDe(const QByteArray& nom)
{
    for (int v = 0; v < 16; ++v)
        if (nom == TableVoies[v].NomCamera)
            return v;
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "placement.png");
    const QByteArray muette = qEnvironmentVariable("ZR8_SILENT_CAMERA", "CAM3").toLatin1();

    int attentes = 0;
    return EssaiVisu(5, sortie, [&](int etape, QWidget* fenetre) {
        switch (etape) {
        case 1:
            CameraSelectionnee = Camera("CAM7");
            Souris(Controle(*fenetre, "Image", 2), QEvent::MouseMove, {30, 30});
            Souris(Controle(*fenetre, "Image", 2), QEvent::MouseButtonPress, {30, 30});
            Souris(Controle(*fenetre, "Image", 2), QEvent::MouseButtonRelease, {30, 30});
            std::printf("CAM7 picked in the tree, pane 2 clicked: pane 2 shows %s\n", TableVoies[1].NomCamera);
            break;
        case 2: {
            CameraSelectionnee = Camera("CAM8");
            QWidget* panneau = Controle(*fenetre, "Panel", 4);
            const QPoint centre = panneau->mapToGlobal(panneau->rect().center());
            DeposeSurVoie(static_cast<uint32_t>(centre.x()), static_cast<uint32_t>(centre.y()));
            std::printf("CAM8's thumbnail released over pane 4: pane 4 shows %s\n", TableVoies[3].NomCamera);
            break;
        }
        case 3: {
            QWidget* image = Controle(*fenetre, "Image", 2);
            Souris(image, QEvent::MouseButtonPress, {30, 30});
            Souris(image, QEvent::MouseMove, {-10, 30});
            Souris(image, QEvent::MouseButtonRelease, {-10, 30});
            std::printf("drag out of pane 2 to the left: pane 2 shows \"%s\", slot %d\n", TableVoies[1].NomCamera,
                        TableVoies[1].EmplacementAffichage);
            break;
        }
        case 4:
            PlanSelectionne = NombrePlans > 0 ? 0 : -1;
            Souris(Controle(*fenetre, "Image", 1), QEvent::MouseMove, {30, 30});
            Souris(Controle(*fenetre, "Image", 1), QEvent::MouseButtonPress, {30, 30});
            Souris(Controle(*fenetre, "Image", 1), QEvent::MouseButtonRelease, {30, 30});
            std::printf("plan \"%s\" placed in pane 1: plan shown %d, %d camera icons\n", TablePlans[0].NomPlan,
                        TableVoies[0].AffichePlan, PlanVoie().NombreIconesAffichees);
            break;
        case 5: {
            const int v = VoieDe(muette);
            if (v >= 0 && !TableVoies[v].FluxInterrompu && ++attentes < 30) {
                return false;
            }
            const auto* image = v >= 0 ? fenetre->findChild<TImageVoie*>(QString("Image%1").arg(v + 1)) : nullptr;
            QImage attendue(QString::fromStdString((Visu().Dossiers.DossierBase / "Skins" / "noconnect.jpg").string()));
            const bool noconnect = image && !attendue.isNull() &&
                                   image->Picture().convertToFormat(QImage::Format_RGB32) ==
                                       attendue.convertToFormat(QImage::Format_RGB32);
            std::printf("%s (silent) in pane %d: stream interrupted %d, shows noconnect.jpg: %s\n", muette.constData(),
                        v + 1, v >= 0 ? TableVoies[v].FluxInterrompu : 0, noconnect ? "yes" : "no");
            break;
        }
        }
        return true;
    });
}

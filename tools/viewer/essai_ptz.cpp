// Drives the title-bar commands of the viewer on the demo, as an operator would, and reports
// each step on the standard output: once the viewer's start has ended, the "PTZ" label of CAM5's
// pane is clicked (the PTZ panel opens on CAM5), the panel's "right" button is held for a second
// and released, then the viewer goes to playback and the photo icon of pane 1 is clicked (the
// photo window shows the pane's picture); the screen goes to the path in ZR8_CAPTURE and the
// window closes. Started by scripts/demo-ptz beside the recorder stand-in, whose log then holds
// the move and the stop.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>

#include "controls/qjv_bouton.h"
#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/application_visu.h"
#include "viewer/base/etat_lecteur.h"

namespace {

void Souris(QWidget* cible, QEvent::Type type)
{
    if (!cible)
        return;
    const QPoint point(4, 4);
    const bool appui = type == QEvent::MouseButtonPress;
    QMouseEvent e(type, point, cible->mapToGlobal(point), Qt::LeftButton, appui ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(cible, &e);
}

void Clic(QWidget* cible)
{
    Souris(cible, QEvent::MouseButtonPress);
    Souris(cible, QEvent::MouseButtonRelease);
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each step's line even if the viewer ends at once
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "ptz.png");

    return EssaiVisu(6, sortie, [&](int etape, QWidget* fenetre) {
        QWidget* panneau = FenetreVisible("CmdPtz");
        switch (etape) {
        case 1:
            Clic(fenetre->findChild<QWidget*>("P5"));
            panneau = FenetreVisible("CmdPtz");
            std::printf("\"PTZ\" of pane 5 (%s) clicked: panel %s\n", TableVoies[4].NomCamera,
                        panneau ? zr8::depuisQString(panneau->windowTitle()).c_str() : "not open");
            break;
        case 2:
            Souris(panneau ? panneau->findChild<QWidget*>("QJBouton29") : nullptr, QEvent::MouseButtonPress);
            std::printf("\"right\" pressed\n");
            break;
        case 3:
            Souris(panneau ? panneau->findChild<QWidget*>("QJBouton29") : nullptr, QEvent::MouseButtonRelease);
            std::printf("\"right\" released\n");
            if (auto* magneto = fenetre->findChild<TQJBouton*>("BoutonMagneto"); magneto && magneto->OnClick)
                magneto->OnClick(magneto);
            break;
        case 4:
        case 5:
            break; // the playback panes start
        case 6: {
            Clic(fenetre->findChild<QWidget*>("Photo1"));
            QWidget* photo = FenetreVisible("PhotoMagneto");
            auto* image = photo ? photo->findChild<QLabel*>("Image1") : nullptr;
            std::printf("playback %d, photo icon of pane 1 clicked: photo window %s, picture %dx%d\n",
                        !Lecteur().ModeLive, photo ? "shown" : "hidden", image ? image->pixmap().width() : 0,
                        image ? image->pixmap().height() : 0);
            break;
        }
        }
        return true;
    });
}

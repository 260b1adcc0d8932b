// Drives the camera tree of the viewer on the demo and writes a screenshot (PNG) of the window
// with the thumbnail beside the tree: the viewer's own entry runs, then, once its start
// has ended and the panes show their pictures, CAM3 is picked in the tree (its thumbnail shows and pane 16 asks the recorder for
// its stream), the picture goes to the path in ZR8_CAPTURE, the first screen is picked, and
// "Permuter tt" runs at "2" seconds for ZR8_CAPTURE_SECONDS (6 by default) before the window
// closes. Started by scripts/capture-tree beside the recorder stand-in.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "tools/viewer/charge_processus_seul.h"
#include "tools/viewer/pilote_visu.h"
#include "tools/viewer/voies_avec_images.h"
#include "viewer/shell/application_visu.h"

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    ChargeProcessusSeulSiDemandee();
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "arbre.png");
    const int secondes = qEnvironmentVariableIntValue("ZR8_CAPTURE_SECONDS");

    QTimer pilote;
    int etape = 0, attente = 0;
    bool sansImages = false;
    const int code = PiloteVisu(pilote, [&](QWidget* fenetre) {
        // The panes show their cameras' pictures first (at most 60 s, else no screenshot).
        if (etape == 0 && !VoiesAvecImages()) {
            if (++attente < 120)
                return;
            sansImages = true;
            std::fprintf(stderr, "the panes showed no pictures: no screenshot\n");
            pilote.stop();
            FermeVisu(fenetre);
            return;
        }
        switch (etape++) {
        case 0:
            fenetre->setGeometry(fenetre->screen()->geometry());
            ChoisitDansArbre(*fenetre, 1, 2);
            pilote.setInterval(3000);
            return;
        case 1:
            SauveAvecSurcouches(*fenetre, sortie.toStdString());
            ChoisitDansArbre(*fenetre, 0, 0);
            return;
        case 2:
            fenetre->findChild<QLineEdit*>("DureeCycle")->setText("2");
            fenetre->findChild<QCheckBox*>("FlagCycle")->click();
            pilote.setInterval((secondes > 0 ? secondes : 6) * 1000);
            return;
        default:
            pilote.stop();
            FermeVisu(fenetre);
        }
    });
    return sansImages ? 1 : code;
}

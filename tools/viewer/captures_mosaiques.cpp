// Writes a screenshot (PNG) of the viewer on the demo as a newcomer sees it after ticking
// "auto-sél. depuis" from 1 and clicking the 16-pane button: the viewer's own entry runs, the
// clicks are driven in process once its start has ended, the picture goes to the path in
// ZR8_CAPTURE after ZR8_CAPTURE_SECONDS (8 by default), then the window closes. With
// ZR8_CAPTURE_ACCUEIL=1 nothing is clicked: the window as it opens, maximised, taken once every
// pane of its mosaic that holds a camera has drawn a few pictures (at most ZR8_CAPTURE_SECONDS,
// 60 by default, after the start). ZR8_CAPTURE_OWN_LOAD=1 makes the viewer's system load that of
// its own process, as on a machine where the viewer runs alone.
// Started by scripts/capture-viewer beside the recorder stand-in.
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "controls/qj_panel.h"
#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "tools/viewer/charge_processus_seul.h"
#include "tools/viewer/pilote_visu.h"
#include "tools/viewer/voies_avec_images.h"
#include "viewer/shell/application_visu.h"

namespace {

// Without a window manager a maximised window keeps its size: it is given the screen's.
void ChoisitSeizeVoies(QWidget& fenetre)
{
    fenetre.setGeometry(fenetre.screen()->geometry());
    if (qEnvironmentVariableIntValue("ZR8_CAPTURE_ACCUEIL"))
        return;
    fenetre.findChild<TQJPanel*>("PanelMosaiques")->SetRollMode(rmUnroll);
    fenetre.findChild<QLineEdit*>("DebutAutoRemplissage")->setText("1");
    fenetre.findChild<QCheckBox*>("FlagAutoRemplissage")->setChecked(true);
    fenetre.findChild<QToolButton*>("BoutonMosaique16")->click();
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    ChargeProcessusSeulSiDemandee();
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "live-16.png");
    const int secondes = qEnvironmentVariableIntValue("ZR8_CAPTURE_SECONDS");

    QTimer pilote;
    int etape = 0;
    return PiloteVisu(pilote, [&](QWidget* fenetre) {
        const bool accueil = qEnvironmentVariableIntValue("ZR8_CAPTURE_ACCUEIL") != 0;
        if (etape++ == 0) {
            ChoisitSeizeVoies(*fenetre);
            if (!accueil)
                pilote.setInterval((secondes > 0 ? secondes : 8) * 1000);
            return;
        }
        if (accueil && !VoiesAvecImages() && etape * pilote.interval() < (secondes > 0 ? secondes : 60) * 1000)
            return;
        pilote.stop();
        SauveCapture(fenetre->grab(), sortie);
        fenetre->close();
    });
}

// Writes a screenshot (PNG) of the viewer on the demo as a newcomer sees it when it opens, without
// a click (the demo's remembered screen puts the 16 demo cameras on the 16-pane mosaic): the viewer's
// own entry runs, the window is given the screen's size once its start has ended, and the picture
// goes to the path in ZR8_CAPTURE once every pane of its mosaic that holds a camera has drawn a
// few pictures (at most ZR8_CAPTURE_SECONDS, 60 by default, after the start; without them no
// picture is taken and the exit code is 1); then the window closes. ZR8_CAPTURE_OWN_LOAD=1 makes the viewer's system load that of its own process, as on a
// machine where the viewer runs alone. Started by scripts/capture-viewer beside the recorder stand-in.
// ZR8_CAPTURE_KEEP_OPEN=1 takes no picture: the window keeps running over the whole screen, without
// the window manager's frame, for a script that drives it and takes its own (scripts/capture-keypad).
// ZR8_CAPTURE_FENETRES=<folder> takes the tour of the windows instead (prises_visu.h): each
// window or dialog brought up as a user does, its picture into that folder;
// ZR8_CAPTURE_TOUR=poste-enregistreur the tour of a viewer started with MONITORING_LOCAL,
// ZR8_CAPTURE_TOUR=alarmes the screen once the demo's alarms (ZR8_DEMO_ALARMS) have come.
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/qt/fil_principal_qt.h"
#include "tools/viewer/charge_processus_seul.h"
#include "tools/viewer/pilote_visu.h"
#include "tools/viewer/prises_visu.h"
#include "tools/viewer/voies_avec_images.h"
#include "viewer/shell/application_visu.h"

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    ChargeProcessusSeulSiDemandee();
    if (qEnvironmentVariableIsSet("ZR8_CAPTURE_FENETRES")) {
        std::vector<PriseFenetre> prises = PrisesDirect();
        for (PriseFenetre& p : PrisesMagneto())
            prises.push_back(std::move(p));
        const QString tour = qEnvironmentVariable("ZR8_CAPTURE_TOUR");
        if (tour == "poste-enregistreur")
            prises = PrisesPosteEnregistreur();
        else if (tour == "alarmes")
            prises = PrisesAlarmes();
        return TourFenetres(prises, qEnvironmentVariable("ZR8_CAPTURE_FENETRES").toStdString());
    }
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "live-16.png");
    const int secondes = qEnvironmentVariableIntValue("ZR8_CAPTURE_SECONDS");
    const bool resteOuverte = qEnvironmentVariableIntValue("ZR8_CAPTURE_KEEP_OPEN") == 1;

    QTimer pilote;
    int etape = 0;
    bool sansImages = false;
    const int code = PiloteVisu(pilote, [&](QWidget* fenetre) {
        // Without a window manager a maximised window keeps its size: it is given the screen's.
        if (etape++ == 0) {
            fenetre->setGeometry(fenetre->screen()->geometry());
            // A script's screen grab shows the window alone, without the window manager's frame,
            // as the other pictures do.
            if (resteOuverte) {
                fenetre->showFullScreen();
                pilote.stop();
            }
            return;
        }
        const bool images = VoiesAvecImages();
        if (!images && etape * pilote.interval() < (secondes > 0 ? secondes : 60) * 1000)
            return;
        pilote.stop();
        sansImages = !images;
        if (sansImages)
            std::fprintf(stderr, "the panes showed no pictures: no screenshot\n");
        else
            SauveCapture(fenetre->grab(), sortie);
        FermeVisu(fenetre);
    });
    return sansImages ? 1 : code;
}

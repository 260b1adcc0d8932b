// Writes a screenshot (PNG) of the viewer on the demo as a newcomer sees it when it opens, without
// a click (the demo's remembered screen puts CAM1 to CAM16 on the 16-pane mosaic): the viewer's
// own entry runs, the window is given the screen's size once its start has ended, the picture
// goes to the path in ZR8_CAPTURE after ZR8_CAPTURE_SECONDS (8 by default), then the window
// closes. Started by scripts/capture-viewer beside the recorder stand-in.
#include <QScreen>
#include <QWidget>
#include <QTimer>
#include <cstdio>

#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "viewer/entree_visu.h"
#include "viewer/shell/application_visu.h"
#include "viewer/shell/droits_visu.h"

namespace {

QWidget* FenetreVisible()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->objectName() == "LecteurPrincipale" && fenetre->isVisible())
            return fenetre;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "live-16.png");
    const int secondes = qEnvironmentVariableIntValue("ZR8_CAPTURE_SECONDS");
    std::vector<std::string> arguments;
    const QStringList liste = QCoreApplication::arguments();
    for (qsizetype i = 1; i < liste.size(); ++i)
        arguments.push_back(zr8::depuisQString(liste[i]));

    QTimer pilote;
    int etape = 0;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        QWidget* fenetre = FenetreVisible();
        if (!fenetre || !Droits().InitTerminee)
            return;
        if (etape++ == 0) {
            // Without a window manager a maximised window keeps its size: it is given the screen's.
            fenetre->setGeometry(fenetre->screen()->geometry());
            pilote.setInterval((secondes > 0 ? secondes : 8) * 1000);
            return;
        }
        pilote.stop();
        if (!fenetre->grab().save(sortie))
            std::fprintf(stderr, "The picture could not be written to %s\n", qPrintable(sortie));
        fenetre->close();
    });
    pilote.start(500);
    return WinMain(arguments);
}

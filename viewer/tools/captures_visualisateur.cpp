// Writes a picture (PNG) of a part of the viewer on the demo, driven in process once its start
// has ended: ZR8_CAPTURE_VUE=titres_voies the title bars of four live panes filled from CAM1,
// ZR8_CAPTURE_VUE=barre_heures the playback panel with its hour bar after the switch to
// playback and the minute markers of the first hour with recordings. The picture goes to the
// path in ZR8_CAPTURE after ZR8_CAPTURE_SECONDS (8 by default), then the window closes.
// Started by scripts/capture-viewer-bars beside the recorder stand-in.
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "controls/qj_panel.h"
#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "viewer/entree_visu.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/application_visu.h"
#include "viewer/shell/droits_visu.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/modes_lecteur.h"

namespace {

TLecteurPrincipale* FenetreVisible()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->objectName() == "LecteurPrincipale" && fenetre->isVisible())
            return dynamic_cast<TLecteurPrincipale*>(fenetre);
    return nullptr;
}

// Four panes filled from CAM1, as a user ticking "auto-sél. depuis" from 1 would have them.
void QuatreVoies(TLecteurPrincipale& fenetre)
{
    fenetre.setGeometry(fenetre.screen()->geometry());
    fenetre.findChild<TQJPanel*>("PanelMosaiques")->SetRollMode(rmUnroll);
    fenetre.findChild<QLineEdit*>("DebutAutoRemplissage")->setText("1");
    fenetre.findChild<QCheckBox*>("FlagAutoRemplissage")->setChecked(true);
    fenetre.findChild<QToolButton*>("BoutonMosaique4")->click();
}

// Playback of today: the hour bar, then the markers of the hour it chose. The playback panel's
// layout leaves the minute cursor narrow: it gets the width of the hour bar for the picture.
void PasseEnLecture(TLecteurPrincipale& fenetre)
{
    fenetre.CurseurMagneto->setMinimumWidth(24 * 24 + 16);
    InitModeMagneto(fenetre);
    ColoreMarqueursMinutes(PositionMagneto().Heure);
}

QWidget* Partie(TLecteurPrincipale& fenetre, bool barre)
{
    return barre ? fenetre.GroupeCmdMagneto : fenetre.ZoneVoies;
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    const bool barre = qEnvironmentVariable("ZR8_CAPTURE_VUE") == "barre_heures";
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", barre ? "barre_heures.png" : "titres_voies.png");
    const int secondes = qEnvironmentVariableIntValue("ZR8_CAPTURE_SECONDS");
    std::vector<std::string> arguments;
    const QStringList liste = QCoreApplication::arguments();
    for (qsizetype i = 1; i < liste.size(); ++i)
        arguments.push_back(zr8::depuisQString(liste[i]));

    QTimer pilote;
    int etape = 0;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        TLecteurPrincipale* fenetre = FenetreVisible();
        if (!fenetre || !Droits().InitTerminee)
            return;
        if (etape++ == 0) {
            QuatreVoies(*fenetre);
            if (barre)
                PasseEnLecture(*fenetre);
            pilote.setInterval((secondes > 0 ? secondes : 8) * 1000);
            return;
        }
        pilote.stop();
        if (!Partie(*fenetre, barre)->grab().save(sortie))
            std::fprintf(stderr, "The picture could not be written to %s\n", qPrintable(sortie));
        fenetre->close();
    });
    pilote.start(500);
    return WinMain(arguments);
}

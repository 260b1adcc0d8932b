// Writes a screenshot (PNG) of the viewer playing the demo's recordings in step on four panes:
// the viewer's own entry runs (started with the word MAGNETO), then, once its start has ended,
// "auto-sél. depuis" from 1, the 4-pane button, the hour 10 (the demo's recorded hour), the
// speed (the gauge position in ZR8_CAPTURE_VITESSE, 8 "x 4" by default, 20 "x 16") and Play are
// driven in process; the picture goes to the path in ZR8_CAPTURE after ZR8_CAPTURE_SECONDS (20 by
// default) once the four panes show their pictures (at most a minute more; without them no
// picture is taken and the exit code is 1), then the window closes. ZR8_CAPTURE_OWN_LOAD=1: the
// viewer's load is its own process's.
// Started by scripts/capture-playback beside the recorder stand-in.
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "controls/qj_panel.h"
#include "controls/qjv_bouton.h"
#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "tools/viewer/charge_processus_seul.h"
#include "tools/viewer/pilote_visu.h"
#include "tools/viewer/voies_avec_images.h"
#include "viewer/shell/application_visu.h"

namespace {

// The steps of a second after the wait before the picture: a minute.
constexpr int AttenteImages = 3 + 60;

void Clique(QWidget& fenetre, const char* nom)
{
    if (auto* bouton = fenetre.findChild<TQJBouton*>(nom); bouton && bouton->OnClick)
        bouton->OnClick(bouton);
}

// Without a window manager the window keeps its size: it is given the screen's.
void QuatreVoies(QWidget& fenetre)
{
    fenetre.setGeometry(fenetre.screen()->geometry());
    fenetre.findChild<TQJPanel*>("PanelMosaiques")->SetRollMode(rmUnroll);
    fenetre.findChild<QLineEdit*>("DebutAutoRemplissage")->setText("1");
    fenetre.findChild<QCheckBox*>("FlagAutoRemplissage")->setChecked(true);
    fenetre.findChild<QToolButton*>("BoutonMosaique4")->click();
}

void Lecture(QWidget& fenetre, int vitesse)
{
    Clique(fenetre, "H10");
    fenetre.findChild<QSlider*>("JaugeVitesse")->setValue(vitesse);
    Clique(fenetre, "BoutonPlay");
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    ChargeProcessusSeulSiDemandee();
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "playback-4.png");
    const int secondes = qEnvironmentVariableIntValue("ZR8_CAPTURE_SECONDS");
    const int vitesse =
        qEnvironmentVariableIsSet("ZR8_CAPTURE_VITESSE") ? qEnvironmentVariableIntValue("ZR8_CAPTURE_VITESSE") : 8;

    QTimer pilote;
    int etape = 0;
    bool sansImages = false;
    const int code = PiloteVisu(pilote, [&](QWidget* fenetre) {
        switch (etape++) {
        case 0:
            QuatreVoies(*fenetre);
            pilote.setInterval(2000);
            return;
        case 1:
            Lecture(*fenetre, vitesse);
            pilote.setInterval((secondes > 0 ? secondes : 20) * 1000);
            return;
        case 2:
            pilote.setInterval(1000);
            [[fallthrough]];
        default:
            // Each pane shows its recording's pictures (at most a minute more).
            const bool images = VoiesColorees(*fenetre, 2, 2);
            if (!images && etape < AttenteImages)
                return;
            pilote.stop();
            sansImages = !images;
            if (sansImages)
                std::fprintf(stderr, "the panes showed no recorded pictures: no screenshot\n");
            else
                SauveCapture(fenetre->grab(), sortie);
            FermeVisu(fenetre);
        }
    });
    return sansImages ? 1 : code;
}

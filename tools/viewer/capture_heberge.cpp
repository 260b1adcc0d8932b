// Drives the start of a hosted client on the demo through the viewer guide's steps and writes a
// screenshot (PNG) of what the user then sees: the viewer's own entry runs with the word HEBERGE;
// every question is answered Yes (the download question first), the log-on dialog gets
// ZR8_CAPTURE_LOGIN ("operateur" by default) and ZR8_CAPTURE_PASSWORD ("demo"), the download
// dialog, as the recorder record filled it, goes to "telechargement.png" beside ZR8_CAPTURE and is
// confirmed. Once the start has ended the window takes the screen's size; its panes show the logos
// (no camera placed yet) until the guide's next steps: "Mosaïques" unrolled, "auto-sél. depuis"
// 1 ticked, the 4-pane button clicked. After ZR8_CAPTURE_SECONDS (6 by default), once the four
// panes show their pictures (at most a minute more; without them no picture is taken and the exit
// code is 1), the window goes to the path in ZR8_CAPTURE and closes.
// Started by scripts/capture-hosted beside the recorder stand-in.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QScreen>
#include <QToolButton>
#include <cstdio>

#include "controls/qj_panel.h"
#include "platform/message_service.h"
#include "platform/qt/arguments_qt.h"
#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "tools/viewer/charge_processus_seul.h"
#include "tools/viewer/pilote_visu.h"
#include "tools/viewer/voies_avec_images.h"
#include "viewer/entree_visu.h"
#include "viewer/shell/application_visu.h"
#include "viewer/shell/telechargement/d_telechargement.h"
#include "viewer/shell/dialogue_identification.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/shell/logon.h"

namespace {

// Yes to every question, OK to every other box; each box is written to the error stream.
class ReponsesOui final : public zr8::MessageService {
public:
    int affiche(const zr8::DemandeMessage& demande) override
    {
        std::fprintf(stderr, "box: %s\n", demande.texte.c_str());
        return (demande.style & 0x0F) == zr8::BoiteOuiNon ? zr8::ReponseOui : zr8::ReponseOk;
    }
};

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    ChargeProcessusSeulSiDemandee();
    ReponsesOui reponses;
    zr8::setMessageService(&reponses);
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "heberge.png");
    const int secondes = qEnvironmentVariableIntValue("ZR8_CAPTURE_SECONDS");
    const QString login = qEnvironmentVariable("ZR8_CAPTURE_LOGIN", "operateur");
    const QString motDePasse = qEnvironmentVariable("ZR8_CAPTURE_PASSWORD", "demo");
    ChoisitExecuteurIdentification([&](TDIdentification& d) {
        d.EditNom->setText(login);
        d.Mdp->setText(motDePasse);
        d.BoutonOKClick();
    });

    QTimer pilote;
    bool telecharge = false, pret = false, sansImages = false;
    int attente = 0;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        if (auto* dialogue = dynamic_cast<TDTelechargement*>(QApplication::activeModalWidget())) {
            if (!telecharge && !dialogue->AdresseIP->text().isEmpty()) {
                telecharge = true; // the dialog stays a moment after its download
                SauveCapture(dialogue->grab(), QFileInfo(sortie).dir().filePath("telechargement.png"));
                dialogue->QJBouton1Click();
            }
            return;
        }
        QWidget* fenetre = FenetreVisible();
        if (!fenetre || !Droits().InitTerminee)
            return;
        if (!pret) {
            pret = true;
            AnnoncePorts();
            fenetre->setGeometry(fenetre->screen()->geometry());
            fenetre->findChild<TQJPanel*>("PanelMosaiques")->SetRollMode(rmUnroll);
            fenetre->findChild<QLineEdit*>("DebutAutoRemplissage")->setText("1");
            fenetre->findChild<QCheckBox*>("FlagAutoRemplissage")->setChecked(true);
            fenetre->findChild<QToolButton*>("BoutonMosaique4")->click();
            pilote.setInterval((secondes > 0 ? secondes : 6) * 1000);
            return;
        }
        pilote.setInterval(200);
        // The four panes show their cameras' pictures (at most a minute more).
        const bool images = VoiesColorees(*fenetre, 2, 2);
        if (!images && ++attente < 300)
            return;
        pilote.stop();
        sansImages = !images;
        if (sansImages)
            std::fprintf(stderr, "the panes showed no pictures: no screenshot\n");
        else
            SauveCapture(fenetre->grab(), sortie);
        FermeVisu(fenetre);
    });
    pilote.start(200);
    AnnonceRacine();
    const int code = WinMain(zr8::argumentsProgramme());
    return sansImages ? 1 : code;
}

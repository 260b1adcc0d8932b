// Writes a screenshot (PNG) of the viewer playing the demo's recordings in a 4-pane mosaic: the
// viewer's own entry runs (started in playback with the words "DIRECT MAGNETO"), then, once its
// start has ended, the 4-pane mosaic is chosen and the panes are given the demo cameras CAM2
// (MJPEG), CAM1 and CAM4 (H.264) and CAM3 (MPEG-4) at 10:00 of today, at the speed in
// ZR8_CAPTURE_SPEED (4 by default), as the playback controls would start them. The picture goes
// to the path in ZR8_CAPTURE after ZR8_CAPTURE_SECONDS (10 by default), then the window closes.
// Started by scripts/capture-playback-dx beside the recorder stand-in.
#include <QApplication>
#include <QDate>
#include <QWidget>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "platform/qt/fil_principal_qt.h"
#include "platform/qt/texte_qt.h"
#include "viewer/entree_visu.h"
#include "viewer/live/copie_camera.h"
#include "viewer/live/mosaiques.h"
#include "viewer/live/table_cameras.h"
#include "viewer/live/voies_ecran.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/application_visu.h"
#include "viewer/shell/droits_visu.h"
#include "viewer/shell/etat_lecteur.h"
#include "viewer/shell/sections_critiques.h"

namespace {

QWidget* FenetreVisible()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->objectName() == "LecteurPrincipale" && fenetre->isVisible())
            return fenetre;
    return nullptr;
}

const FicheCamera* Camera(const char* nom)
{
    for (int32_t i = 0; i < NombreCameras; ++i)
        if (std::strcmp(TableCameras[static_cast<std::size_t>(i)].NomCamera, nom) == 0)
            return &TableCameras[static_cast<std::size_t>(i)];
    return nullptr;
}

// Pane `voie` plays camera `nom` from the position.
void Joue(int voie, const char* nom)
{
    const FicheCamera* camera = Camera(nom);
    if (camera == nullptr) {
        std::fprintf(stderr, "No camera %s in the demo\n", nom);
        return;
    }
    GardeSectionUnitaire garde(voie);
    FicheVoie& f = TableVoies[static_cast<std::size_t>(voie)];
    CopieCameraVoie(*camera, f);
    std::memcpy(f.RacineEnregistrement, camera->RacineEnregistrement, sizeof f.RacineEnregistrement);
    f.MinuteTerminee = 0;
    f.LectureActive = 1;
}

void LanceLecture(double vitesse)
{
    FixePositionMagneto({.DateMagneto = zr8::depuisQString(QDate::currentDate().toString("dd-MM-yyyy")),
                         .Heure = 10,
                         .Minute = 0,
                         .Seconde = 0,
                         .VitesseLecture = vitesse});
    const char* cameras[] = {"CAM2", "CAM1", "CAM3", "CAM4"};
    for (int voie = 0; voie < 4; ++voie)
        Joue(voie, cameras[voie]);
    AfficheTitresVoies();
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    const QString sortie = qEnvironmentVariable("ZR8_CAPTURE", "playback-dx.png");
    const int secondes = qEnvironmentVariableIntValue("ZR8_CAPTURE_SECONDS");
    bool lue = false;
    const double vitesse = qEnvironmentVariable("ZR8_CAPTURE_SPEED").toDouble(&lue);
    std::vector<std::string> arguments;
    const QStringList liste = QCoreApplication::arguments();
    for (qsizetype i = 1; i < liste.size(); ++i)
        arguments.push_back(zr8::depuisQString(liste[i]));

    QTimer pilote;
    int etape = 0;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        QWidget* fenetre = FenetreVisible();
        if (!fenetre || !Droits().InitTerminee || Lecteur().ModeLive != 0)
            return;
        if (etape++ == 0) {
            fenetre->setGeometry(fenetre->screen()->geometry());
            BoutonMosaiqueClick(2);
            LanceLecture(lue && vitesse > 0 ? vitesse : 4.0);
            pilote.setInterval((secondes > 0 ? secondes : 10) * 1000);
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

// The detection passes pictured: ffmpeg serves a white box moving over a still grainy background
// as CAM1's motion-JPEG preview on loopback; the preview pipeline runs as the program starts it,
// motion detection is switched on as the motion page does, and a stand-in motion page (its
// controls by name) receives the program's paint: the live picture with the red spots of the
// passes, and beside it the analysed picture as the detector left it.
#include "tools/zozivezo/capture_apercu_detection.h"

#include <QCoreApplication>
#include <QPainter>
#include <chrono>
#include <cstdio>

#include "tests/support/apercu/pages_analyse.h"
#include "tools/zozivezo/apercu_cam1.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/form_reglage.h"

namespace {

constexpr int IdCam1 = ApercuCam1::IdCam1;
const QSize TailleImage(320, 240);

std::vector<std::string> argumentsBoite(uint16_t port, const std::string& chemin)
{
    return {"-hide_banner", "-nostdin", "-loglevel", "quiet", "-re", "-f", "lavfi", "-i",
            "color=c=0x404040:s=320x240:r=10,noise=alls=20,loop=loop=-1:size=1:start=0", "-f", "lavfi", "-i",
            "color=c=white:s=30x30:r=10", "-filter_complex", "[0][1]overlay=x='mod(5*n,290)':y=100", "-q:v", "8",
            "-f", "mpjpeg", "-content_type", "multipart/x-mixed-replace;boundary=X", "-boundary_tag", "X", "-listen",
            "1", "http://127.0.0.1:" + std::to_string(port) + chemin};
}

// A red spot painted on the live picture, right of the box's start.
bool tacheDessinee(const QImage& image)
{
    if (image.size() != TailleImage)
        return false;
    for (int y = 80; y < 150; ++y)
        for (int x = 40; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 0, 0))
                return true;
    return false;
}

void activeMouvement()
{
    const int voie = Etat().IndexVoieApercu;
    TH_RecupVideo* objet = Moteur().ThreadsRecupVideo[size_t(voie)];
    if (!objet)
        return;
    VerrouCamera verrou(voie);
    objet->ZozivezoAnalyse.SensibiliteMouvement = 50;
    objet->ZozivezoAnalyse.SeuilMouvement = 20;
    objet->DetectionMouvement = 1;
}

bool enregistre(const PageAnalyse<DonneesRegions>& page, const QString& chemin)
{
    QImage planche(TailleImage.width() * 2 + 8, TailleImage.height(), QImage::Format_RGB888);
    planche.fill(Qt::white);
    QPainter peintre(&planche);
    peintre.drawImage(QPoint(0, 0), page.Image());
    peintre.drawImage(QPoint(TailleImage.width() + 8, 0), page.Image("ImageFeedback"));
    peintre.end();
    return planche.save(chemin, "PNG");
}

} // namespace

bool CaptureApercuDetection(TFormReglage& fenetre, const QDir& dossier)
{
    ApercuCam1 apercu("apercu_detection.png", argumentsBoite);
    if (!apercu.Pret())
        return false;
    fenetre.RafraichitArbre("CAMERA", IdCam1, "SETUP");
    PageAnalyse<DonneesRegions> page({"Image", "ImageFeedback", "LabelDetection", "rbParRegions", "rbInclusion",
                                      "rbExclusion"},
                                     TailleImage);
    MarqueFicheOuverte(ClasseFiche::TFormSensor, &page);
    activeMouvement();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!tacheDessinee(page.Image()) && std::chrono::steady_clock::now() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QString chemin = dossier.filePath("apercu_detection.png");
    const bool ok = tacheDessinee(page.Image()) && enregistre(page, chemin);
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    MarqueFicheFermee(ClasseFiche::TFormSensor, &page);
    apercu.Arrete();
    return ok;
}

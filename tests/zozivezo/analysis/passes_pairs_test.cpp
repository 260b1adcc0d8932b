// The detection passes in the whole preview: the demo MJPEG camera serves ffmpeg's white box
// moving over a still grainy grey background (the grain gives camera-sized pictures) as
// motion-JPEG over HTTP on 127.0.0.1 as the demo's MJPEG camera; the acquisition, the analysis
// loop with its passes and the display thread run for real and the paint draws on a motion page. The red spots drawn
// follow the box; no result is set by hand.
#include <QPixmap>
#include <chrono>
#include <filesystem>
#include <set>

#include "platform/folders.h"
#include "tests/support/apercu/pages_analyse.h"
#include "tests/support/http/serveur_local.h"
#include "tests/zozivezo/window/apercu/banc_apercu_pairs.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/etat_programme.h"

using namespace zr8::test;
namespace fs = std::filesystem;

namespace {

// Where the box and the spots lie in a painted picture.
struct Repere {
    bool boite = false, tache = false;
    QPoint centreBoite, centreTache;
};

Repere Cherche(const QImage& image)
{
    Repere r;
    int64_t bx = 0, by = 0, nb = 0, tx = 0, ty = 0, nt = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230) {
                bx += x, by += y, ++nb;
            } else if (c == QColor(255, 0, 0)) {
                tx += x, ty += y, ++nt;
            }
        }
    }
    if (nb > 200)
        r = {true, false, QPoint(int(bx / nb), int(by / nb)), {}};
    if (nt > 0) {
        r.tache = true;
        r.centreTache = QPoint(int(tx / nt), int(ty / nt));
    }
    return r;
}

// The camera page of the bench, with a motion page open beside it.
class PassesPairs : public BancApercuPairs {
protected:
    void TearDown() override
    {
        MarqueFicheFermee(ClasseFiche::TFormSensor, &mouvement);
        BancApercuPairs::TearDown();
    }

    PageAnalyse<DonneesRegions> mouvement{{"Image", "LabelDetection", "rbParRegions", "rbInclusion", "rbExclusion"},
                                          {320, 240}};
};

TEST_F(PassesPairs, TheSpotsOfTheMotionPageFollowTheMovingBox)
{
    const uint16_t port = PortLibre();
    // 5 pixels a picture at 10 pictures a second, along y = 100 .. 129, served by the demo MJPEG
    // camera to the preview and the edited camera's object both.
    ASSERT_NO_FATAL_FAILURE(
        ServeurMjpeg(port, {"--scene=color=c=0x404040:s=320x240:r=10,noise=alls=20,loop=loop=-1:size=1:start=0[fond];"
                            "color=c=white:s=30x30:r=10[boite];[fond][boite]overlay=x='mod(5*n,290)':y=100",
                            "--quality=8"}));
    // The camera's page, open with the preview connected, as the settings window has it.
    ConnecteCam1(port, ModeleMjpeg, CompressionMjpeg, 0);
    ASSERT_TRUE(Attends([&] { return page->Image->pixmap().size() == QSize(320, 240); }));
    mouvement.Coche("rbParRegions", false);
    MarqueFicheOuverte(ClasseFiche::TFormSensor, &mouvement);
    // The motion page's switch and values, as the page sets them.
    TH_RecupVideo* objet = Moteur().ThreadsRecupVideo[size_t(Etat().IndexVoieApercu)];
    ASSERT_NE(objet, nullptr);
    {
        VerrouCamera verrou(Etat().IndexVoieApercu);
        objet->ZozivezoAnalyse.SensibiliteMouvement = 50;
        objet->ZozivezoAnalyse.SeuilMouvement = 20;
        objet->DetectionMouvement = 1;
    }
    std::set<int> positions;
    const bool suivie = Attends([&] {
        const QImage image = mouvement.Image();
        if (image.size() != QSize(320, 240))
            return false;
        const Repere r = Cherche(image);
        if (r.boite && r.tache && (r.centreTache - r.centreBoite).manhattanLength() < 60)
            positions.insert(r.centreBoite.x() / 20);
        return positions.size() >= 3;
    });
    EXPECT_TRUE(suivie) << positions.size() << " places of the box with a spot on it";
    const fs::path instantane = zr8::workFolder().value_or(fs::path()) / "__CAM1.bmp";
    EXPECT_TRUE(Attends([&] { return fs::exists(instantane); }, 5)) << "the motion snapshot, a work file";
    EXPECT_FALSE(fs::exists(Etat().Dossiers.RepDonnees / "__CAM1.bmp")) << "never in the data folder";
    EXPECT_TRUE(ArreteThreads(pipeline->Threads(), DelaiArretMs));
    pipeline.reset();
    EXPECT_FALSE(fs::exists(instantane)) << "gone with its capture";
}

} // namespace

// The detection passes in the whole preview: ffmpeg serves a white box moving over a still
// grainy grey background (the grain gives camera-sized pictures) as motion-JPEG over HTTP on
// 127.0.0.1 to the demo's MJPEG camera; the acquisition, the analysis loop with its passes and
// the display thread run for real and the paint draws on a motion page. The red spots drawn
// follow the box; no result is set by hand.
#include <QPixmap>
#include <chrono>
#include <filesystem>
#include <set>

#include "tests/support/apercu/pages_analyse.h"
#include "tests/zozivezo/window/banc_apercu.h"
#include "tests/support/http/serveur_local.h"
#include "platform/process.h"
#include "platform/qt/fil_principal_qt.h"
#include "tests/support/gui_app.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"
#include "zozivezo/window/camera/form_camera.h"

using namespace zr8::test;
namespace fs = std::filesystem;

namespace {

constexpr int32_t ModeleMjpeg = 0, CompressionMjpeg = 1;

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

class PassesPairs : public BancApercu {
protected:
    void SetUp() override
    {
        BancApercu::SetUp();
        zr8::setClock(nullptr); // every loop takes real time here
        zr8::installeExecutionFilPrincipalQt();
        fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo" / "DEVICES", racine / "DEVICES", fs::copy_options::recursive);
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        fs::create_directories(Etat().Dossiers.RepDonnees);
        VideFichesOuvertes();
        Etat().Reglages.PingAvantConnexion = 0;
        InstalleDessinApercu(&dessin);
    }
    void TearDown() override
    {
        MarqueFicheFermee(ClasseFiche::TFormSensor, &page);
        if (pipeline)
            ArreteThreads(pipeline->Threads(), DelaiArretMs);
        InstalleDessinApercu(nullptr);
        delete pageCamera;
        pipeline.reset();
        Etat().FlagFinApplication = 0;
        zr8::setMainThreadRunner({}, {});
        BancApercu::TearDown();
    }
    template <class Condition>
    bool Attends(Condition condition, int secondes = 20)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
        while (!condition() && std::chrono::steady_clock::now() < fin)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }

    static constexpr int64_t DelaiArretMs = 3000;
    QApplication& application = guiApp();
    std::unique_ptr<zr8::ChildProgram> serveur;
    std::unique_ptr<PipelineApercu> pipeline;
    DessinFenetre dessin;
    QWidget panneau;
    TFormCamera* pageCamera = nullptr;
    PageAnalyse<DonneesRegions> page{{"Image", "LabelDetection", "rbParRegions", "rbInclusion", "rbExclusion"},
                                     {320, 240}};
};

TEST_F(PassesPairs, TheSpotsOfTheMotionPageFollowTheMovingBox)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg) << "ffmpeg is a declared test dependency";
    const uint16_t port = PortLibre();
    ParametresCamera& camera = AjouteCamera(1, "CAM1", "127.0.0.1");
    camera.FixePortHttp(port);
    camera.FixeIndexModele(ModeleMjpeg);
    camera.FixeCompression(CompressionMjpeg);
    ParametresAcquisition vide{};
    TH_RecupVideo modele(true, &vide, 0);
    ASSERT_EQ(ChargeModeleCamera(&modele, ModeleMjpeg), 0);
    // 5 pixels a picture at 10 pictures a second, along y = 100 .. 129.
    serveur = std::make_unique<zr8::ChildProgram>(
        *ffmpeg, std::vector<std::string>{
                     "-hide_banner", "-nostdin", "-loglevel", "quiet", "-re", "-f", "lavfi", "-i",
                     "color=c=0x404040:s=320x240:r=10,noise=alls=20,loop=loop=-1:size=1:start=0", "-f", "lavfi", "-i", "color=c=white:s=30x30:r=10",
                     "-filter_complex", "[0][1]overlay=x='mod(5*n,290)':y=100", "-q:v", "8", "-f", "mpjpeg",
                     "-content_type", "multipart/x-mixed-replace;boundary=X", "-boundary_tag", "X", "-listen", "1",
                     "http://127.0.0.1:" + std::to_string(port) + modele.CheminCgiMjpeg.str()});
    ASSERT_TRUE(AttendEcoute(port));
    pipeline = std::make_unique<PipelineApercu>(camera);
    // The camera's page, open with the preview connected, as the settings window has it.
    panneau.resize(1200, 900);
    pageCamera = new TFormCamera(&panneau);
    pageCamera->Apercu = connexion.get();
    pageCamera->IdDonnees = 1;
    ASSERT_TRUE(pageCamera->AfficheDonnees());
    pageCamera->show();
    int32_t cameraApercu = 0, cameraCourante = 0;
    ASSERT_TRUE(connexion->ChangeCamera(cameraApercu, 1, cameraCourante));
    ASSERT_TRUE(Attends([&] { return pageCamera->Image->pixmap().size() == QSize(320, 240); }));
    page.Coche("rbParRegions", false);
    MarqueFicheOuverte(ClasseFiche::TFormSensor, &page);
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
        const QImage image = page.Image();
        if (image.size() != QSize(320, 240))
            return false;
        const Repere r = Cherche(image);
        if (r.boite && r.tache && (r.centreTache - r.centreBoite).manhattanLength() < 60)
            positions.insert(r.centreBoite.x() / 20);
        return positions.size() >= 3;
    });
    EXPECT_TRUE(suivie) << positions.size() << " places of the box with a spot on it";
    EXPECT_TRUE(Attends([&] { return fs::exists(Etat().Dossiers.RepDonnees / "__CAM1.bmp"); }, 5))
        << "the motion snapshot";
    EXPECT_TRUE(ArreteThreads(pipeline->Threads(), DelaiArretMs));
    pipeline.reset();
}

} // namespace

// The preview's drawings on the analysis pages, pictured over a test frame of ffmpeg: the motion
// page's regions with their filtered spots, the circulation page's doors and arrows with counted
// boxes and then with a wrong-way track, and the objects page's abandoned objects. Stand-in
// pages carry the controls by their names; the drawing is the program's.
#include "tools/zozivezo/capture_apercu_analyse.h"

#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "libs/codec/entete_bmp.h"
#include "platform/clock.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "tests/support/apercu/pages_analyse.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"

namespace {

constexpr int LargeurAnalyse = 352, HauteurAnalyse = 288;
const QSize TaillePage(317, 241);
constexpr int HauteurLegende = 20;

// One testsrc2 frame as an in-memory picture (54-byte header, rows bottom-up); empty on failure.
std::vector<uint8_t> imageTest()
{
    zr8::test::TempFolder dossier;
    const std::string brut = (dossier / "image.bgr").string();
    if (!codec_test::Ffmpeg({"-f", "lavfi", "-i",
                             "testsrc2=size=" + std::to_string(LargeurAnalyse) + "x" + std::to_string(HauteurAnalyse),
                             "-frames:v", "1", "-pix_fmt", "bgr24", "-f", "rawvideo", brut}))
        return {};
    const std::vector<uint8_t> pixels = codec_test::Lit(brut);
    const size_t ligne = size_t(LargeurAnalyse) * 3;
    if (pixels.size() != ligne * HauteurAnalyse)
        return {};
    std::vector<uint8_t> image(TailleEnteteBmp + pixels.size());
    EcritEnteteBmp(image.data(), HauteurAnalyse, LargeurAnalyse);
    for (int y = 0; y < HauteurAnalyse; ++y)
        std::copy_n(pixels.data() + size_t(HauteurAnalyse - 1 - y) * ligne, ligne,
                    image.data() + TailleEnteteBmp + size_t(y) * ligne);
    return image;
}

void poseTache(ResultatsApercu& r, int32_t x, int32_t y)
{
    const size_t k = size_t(r.NbPoints++);
    r.PointsX[k] = x;
    r.PointsY[k] = y;
}

void poseRegion(DonneesRegions& d, int i, std::initializer_list<PointZone> points)
{
    d.NbPointsRegions[size_t(i)] = int32_t(points.size());
    std::copy(points.begin(), points.end(), d.PointsRegions[size_t(i)].begin());
}

using PageRegions = PageAnalyse<DonneesRegions>;

std::unique_ptr<PageRegions> pageCirculation()
{
    auto page = std::make_unique<PageRegions>(
        std::initializer_list<const char*>{"Image", "LabelDetection", "cbRegion1", "cbRegion2", "rbComptage"}, TaillePage);
    page->Coche("cbRegion1", true);
    page->Coche("cbRegion2", true);
    poseRegion(*page, 0, {{10, 40}, {60, 40}, {35, 70}}); // left to right, arrow down
    poseRegion(*page, 1, {{90, 80}, {65, 80}, {78, 60}}); // right to left, arrow up
    return page;
}

struct Vue {
    QImage image;
    QString legende;
};

QImage planche(const std::vector<Vue>& vues)
{
    QImage planche(TaillePage.width() * 2, (TaillePage.height() + HauteurLegende) * 2, QImage::Format_RGB888);
    planche.fill(Qt::white);
    QPainter peintre(&planche);
    for (size_t i = 0; i < vues.size(); ++i) {
        const QPoint coin(int(i % 2) * TaillePage.width(), int(i / 2) * (TaillePage.height() + HauteurLegende));
        peintre.drawImage(QRect(coin, TaillePage), vues[i].image);
        peintre.drawText(QRect(coin + QPoint(4, TaillePage.height()), QSize(TaillePage.width() - 8, HauteurLegende)),
                         Qt::AlignVCenter | Qt::AlignLeft, vues[i].legende);
    }
    return planche;
}

} // namespace

bool CaptureApercuAnalyse(const QDir& dossier)
{
    ImagesApercu images;
    images.Directe = imageTest();
    if (images.Directe.empty()) {
        std::fprintf(stderr, "apercu_analyse.png needs ffmpeg's testsrc2\n");
        return false;
    }
    images.DirecteNouvelle = true;
    images.Largeur = LargeurAnalyse;
    images.Hauteur = HauteurAnalyse;
    const TableFichesOuvertes ouvertes = FichesOuvertes();
    VideFichesOuvertes();
    DessinFenetre dessin({0, 0}, [] {});
    std::vector<Vue> vues;

    // Motion page: two regions of inclusion; the spots outside both are filtered out.
    PageRegions mouvement({"Image", "LabelDetection", "cbRegion1", "cbRegion2", "rbParRegions", "rbInclusion",
                           "rbExclusion", "cbDetectionSimplifiee"});
    for (const char* nom : {"cbRegion1", "cbRegion2", "rbParRegions", "rbInclusion"})
        mouvement.Coche(nom, true);
    poseRegion(mouvement, 0, {{5, 10}, {45, 5}, {50, 55}, {10, 60}});
    poseRegion(mouvement, 1, {{60, 45}, {95, 50}, {90, 95}, {55, 90}});
    // Objects page: the live picture with two abandoned objects.
    PageAnalyse<> objets({"Image", "rbVisuNormale", "rbVisuMontrer"});
    objets.Coche("rbVisuNormale", true);
    MarqueFicheOuverte(ClasseFiche::TFormSensor, &mouvement);
    MarqueFicheOuverte(ClasseFiche::TFormObjet, &objets);
    ResultatsApercu& r = images.Resultats;
    r.LargeurAnalyse = r.LargeurObjets = LargeurAnalyse;
    r.HauteurAnalyse = r.HauteurObjets = HauteurAnalyse;
    for (const PointLigne p : {PointLigne{80, 80}, {120, 120}, {260, 220}, {300, 200}, {200, 40}, {40, 250}})
        poseTache(r, p.x, p.y);
    r.NbObjetsAffiches = 2;
    r.ObjetsX = {90, 250};
    r.ObjetsY = {200, 70};
    dessin.Dessine(images);
    MarqueFicheFermee(ClasseFiche::TFormSensor, &mouvement);
    MarqueFicheFermee(ClasseFiche::TFormObjet, &objets);

    // Circulation page counting: two doors, a box held red after its crossing, a grey one.
    auto comptage = pageCirculation();
    comptage->Coche("rbComptage", true);
    MarqueFicheOuverte(ClasseFiche::TFormCirculation, comptage.get());
    r = {};
    r.LargeurAnalyse = LargeurAnalyse;
    r.HauteurAnalyse = HauteurAnalyse;
    poseTache(r, 120, 100);
    poseTache(r, 250, 230);
    r.PointsLargeur = {40, 36};
    r.PointsHauteur = {70, 60};
    r.CouleurPiste = {CouleurPistePassage, CouleurPisteDefaut};
    r.HeurePassage = {zr8::clock().nowMs(), 0};
    r.NbAppelsComptage = 1;
    r.NbPassages = 3;
    images.DernierComptageAffiche = 0;
    dessin.Dessine(images);
    MarqueFicheFermee(ClasseFiche::TFormCirculation, comptage.get());

    // Circulation page, wrong way: a track in its colour heading against the door.
    auto sens = pageCirculation();
    MarqueFicheOuverte(ClasseFiche::TFormCirculation, sens.get());
    r = {};
    r.LargeurAnalyse = LargeurAnalyse;
    r.HauteurAnalyse = HauteurAnalyse;
    r.SensInterditActif = 1;
    r.PassageDetecte = 1;
    poseTache(r, 150, 140);
    r.IdPiste[0] = 2;
    r.PointsAngle[0] = 90;
    dessin.Dessine(images);
    MarqueFicheFermee(ClasseFiche::TFormCirculation, sens.get());
    FichesOuvertes() = ouvertes;

    vues.push_back({mouvement.Image(), "Mouvement : régions et taches filtrées"});
    vues.push_back({comptage->Image(), "Comptage : " + comptage->Label("LabelDetection")->text()});
    vues.push_back({sens->Image(), "Sens interdit : piste 2"});
    vues.push_back({objets.Image(), "Objets abandonnés"});
    const QString chemin = dossier.filePath("apercu_analyse.png");
    const bool ok = planche(vues).save(chemin, "PNG");
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    return ok;
}

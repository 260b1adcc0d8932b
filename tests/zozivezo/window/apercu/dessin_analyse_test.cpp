// The analysis pages under the preview paint, on stand-in pages carrying the controls by their
// names: regions and spots of the motion page, doors, counted boxes, wrong-way tracks and the
// passage label of the circulation page, the plates, objects and tracking pages, a missing
// control and a picture that does not load.
#include <QPixmap>
#include <memory>

#include "banc_affichage.h"
#include "libs/codec/entete_bmp.h"
#include "tests/support/apercu/pages_analyse.h"
#include "tests/support/gui_app.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"

namespace {

using namespace zr8::test;

// Analysed coordinates double on the picture: a spot at (30, 15) is drawn around pixel (60, 30).
// Region points are percentages of the picture instead, so (50, 10) falls on pixel (100, 10).
constexpr int LargeurDessinAnalyse = 200, HauteurDessinAnalyse = 100; // the pictures; the analysis is 100 x 50: fx = fy = 20
const QColor Fond(0x40, 0x40, 0x40), Rouge(255, 0, 0), Lime(0, 255, 0), Bleu(0, 0, 255), Noir(0, 0, 0);

// Builds a 24-bit BMP of one grey: the whole buffer is filled, then the header is written over its
// start. Rows carry no padding, so largeur * 3 must be a multiple of 4, as BMP requires; 200 * 3 =
// 600 is.
std::vector<uint8_t> ImageUnie(int largeur, int hauteur, uint8_t gris = 0x40)
{
    std::vector<uint8_t> image(size_t(TailleEnteteBmp + largeur * hauteur * 3), gris);
    EcritEnteteBmp(image.data(), hauteur, largeur);
    return image;
}

// The colour lies within one pixel of (x, y): pen-3 strokes cover their path.
bool Trait(const QImage& image, int x, int y, const QColor& couleur)
{
    // Looks at the 3 x 3 square around the point and skips what falls outside the picture. The
    // colour must match exactly, so an EXPECT_FALSE on this function means that none of these
    // pixels has it.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == couleur)
                return true;
    return false;
}

using PageRegions = PageAnalyse<DonneesRegions>;

class DessinAnalyse : public BancAffichage {
protected:
    void SetUp() override
    {
        BancAffichage::SetUp();
        VideFichesOuvertes();
        Etat().TotalPassagesApercu = 0;
        InstalleDessinApercu(&dessin);
        ResultatMouvementAnalyse& m = analyse->ResultatMouvement;
        // The analysis size is half the picture's in both directions, which gives the factor of 2
        // behind the pixel positions quoted in the tests.
        m.LargeurAnalyse = 100;
        m.HauteurAnalyse = 50;
    }
    void TearDown() override
    {
        // The pages belong to the test's body and are already destroyed here, so their entries
        // must go before another test paints.
        VideFichesOuvertes();
        BancAffichage::TearDown();
    }
    // Registers the page as open under its class, which is how the paint finds it. Ownership stays
    // with the caller's unique_ptr, so the page must outlive the paints that follow.
    template <class Page>
    Page& Ouvre(ClasseFiche classe, std::unique_ptr<Page>& page)
    {
        MarqueFicheOuverte(classe, page.get());
        return *page;
    }
    // Leaves the chosen pictures pending, then paints once. The live picture is grey 0x40 and the
    // detection picture 0x80, so a pixel tells which of the two reached a control.
    void Peint(bool directe = true, bool retour = false)
    {
        if (directe)
            PoseImageDirecte(ImageUnie(LargeurDessinAnalyse, HauteurDessinAnalyse), LargeurDessinAnalyse, HauteurDessinAnalyse);
        if (retour)
            PoseImageRetour(ImageUnie(LargeurDessinAnalyse, HauteurDessinAnalyse, 0x80));
        affichage->PeintApercu();
    }
    // A spot, door point or blob of the analysed picture, set as the analysis leaves it.
    void PoseTache(int k, int32_t x, int32_t y)
    {
        VerrouCamera verrou(0);
        ResultatMouvementAnalyse& m = analyse->ResultatMouvement;
        m.PointsX[size_t(k)] = x;
        m.PointsY[size_t(k)] = y;
        // The count grows but does not shrink: moving spot 0 again keeps the others, and after
        // PoseTache(1, ...) the count is 2, so spot 0 must have been set too.
        m.NbPoints = std::max(m.NbPoints.load(), k + 1);
    }
    static void PoseRegion(DonneesRegions& d, int i, std::initializer_list<PointZone> points)
    {
        // The count decides how many points are valid; when a region gets shorter, the old points
        // stay in the array beyond it.
        d.NbPointsRegions[size_t(i)] = int32_t(points.size());
        int p = 0;
        for (const PointZone& z : points)
            d.PointsRegions[size_t(i)][size_t(p++)] = z;
    }

    QApplication& application = guiApp();
    int bips = 0;
    // The beep is replaced by a counter, so a test can check how many sounds a paint asked for.
    // The lambda uses bips, which is declared before it.
    DessinFenetre dessin{PausesDessin{}, [this] { ++bips; }};
};

// --- Motion page ---

std::unique_ptr<PageRegions> PageMouvement()
{
    return std::make_unique<PageRegions>(std::initializer_list<const char*>{
        "Image", "ImageFeedback", "LabelDetection", "cbRegion1", "cbRegion2", "cbRegion3", "cbRegion4", "rbParRegions",
        "rbInclusion", "rbExclusion", "cbDetectionSimplifiee"});
}

TEST_F(DessinAnalyse, MotionRegionsAreOutlinedInTheirColoursTheTracedOneOpen)
{
    auto page = PageMouvement();
    Ouvre(ClasseFiche::TFormSensor, page);
    for (const char* nom : {"rbParRegions", "cbRegion1", "cbRegion2", "cbRegion3"})
        page->Coche(nom, true);
    PoseRegion(*page, 0, {{10, 10}, {50, 10}, {50, 50}, {10, 50}}); // red, closed
    PoseRegion(*page, 1, {{60, 60}, {90, 60}, {90, 90}});           // lime, being traced
    PoseRegion(*page, 2, {{70, 20}, {90, 20}, {90, 40}});           // blue, closed
    PoseRegion(*page, 3, {{5, 80}, {40, 80}, {40, 95}});            // unchecked
    // Marks region 1, the second one, as being traced: its outline stays open while the other
    // checked regions are closed.
    page->TraceEnCours = 1;
    page->RegionTracee = 1;
    PoseTache(0, 10, 40); // spots are not drawn while tracing
    Peint();
    QImage image = page->Image();
    ASSERT_EQ(image.size(), QSize(LargeurDessinAnalyse, HauteurDessinAnalyse));
    EXPECT_TRUE(Trait(image, 60, 10, Rouge));  // top edge
    EXPECT_TRUE(Trait(image, 20, 30, Rouge));  // closing edge
    EXPECT_TRUE(Trait(image, 150, 60, Lime));  // first edge of the traced region
    // The missing edge would run from (180, 90) back to (120, 60), and (150, 75) is its midpoint.
    EXPECT_FALSE(Trait(image, 150, 75, Lime)); // not closed
    // This edge joins (180, 40) to (140, 20), so its midpoint is (160, 30).
    EXPECT_TRUE(Trait(image, 160, 30, Bleu));  // closing edge of the third region
    EXPECT_EQ(image.pixelColor(45, 80), Fond); // unchecked
    // The spot at (10, 40) would be a circle of radius 10 around pixel (20, 80), whose right side
    // passes here.
    EXPECT_FALSE(Trait(image, 30, 80, Rouge));

    // A lone vertex being traced is a circle of radius 5.
    PoseRegion(*page, 1, {{60, 75}});
    Peint();
    image = page->Image();
    // The vertex (60, 75) is pixel (120, 75), so the circle's right side is at x = 125. Its centre
    // keeps the background colour because the circle is not filled.
    EXPECT_TRUE(Trait(image, 125, 75, Lime));
    EXPECT_EQ(image.pixelColor(120, 75), Fond);
}

TEST_F(DessinAnalyse, MotionSpotsFollowTheRegionMode)
{
    auto page = PageMouvement();
    Ouvre(ClasseFiche::TFormSensor, page);
    PoseRegion(*page, 2, {{10, 10}, {50, 10}, {50, 50}, {10, 50}}); // pixels (20, 10) to (100, 50)
    PoseTache(0, 30, 15); // (60, 30): inside
    PoseTache(1, 75, 35); // (150, 70): outside
    struct Cas { const char* nom; bool parRegions, inclusion, cochee, dedans, dehors; };
    // Inclusion keeps the spots inside the checked regions and exclusion those outside them. With
    // the region unchecked, inclusion has nothing to accept and draws no spot, while exclusion has
    // nothing to reject and draws both. Without the region mode the other two settings have no
    // effect.
    for (const Cas& c : {Cas{"inclusion", true, true, true, true, false},
                         Cas{"exclusion", true, false, true, false, true},
                         Cas{"exclusion, region unchecked", true, false, false, true, true},
                         Cas{"inclusion, region unchecked", true, true, false, false, false},
                         Cas{"no region mode", false, true, true, true, true}}) {
        page->Coche("rbParRegions", c.parRegions);
        page->Coche("rbInclusion", c.inclusion);
        page->Coche("rbExclusion", !c.inclusion);
        page->Coche("cbRegion3", c.cochee);
        Peint();
        const QImage image = page->Image();
        // Both probes are the right side of a circle of radius 10: 60 + 10 for the inner spot, 150
        // + 10 for the outer one.
        EXPECT_EQ(Trait(image, 70, 30, Rouge), c.dedans) << c.nom;
        EXPECT_EQ(Trait(image, 160, 70, Rouge), c.dehors) << c.nom;
        // The label follows the spots that pass the filter, not those the analysis found: it is
        // hidden when both are filtered out.
        EXPECT_EQ(!page->Label("LabelDetection")->isHidden(), c.dedans || c.dehors) << c.nom;
        EXPECT_EQ(Trait(image, 60, 10, Bleu), c.parRegions && c.cochee) << c.nom;
    }
}

TEST_F(DessinAnalyse, APaintWithOnlyADetectionPictureHidesTheMotionLabel)
{
    auto page = PageMouvement();
    Ouvre(ClasseFiche::TFormSensor, page);
    // Without the region mode the spot is drawn wherever it lies, so the first paint is sure to
    // show the label that the second must hide.
    page->Coche("rbParRegions", false);
    PoseTache(0, 30, 15);
    Peint();
    ASSERT_FALSE(page->Label("LabelDetection")->isHidden());
    // The spot is still in the results here; what hides the label is the absence of a live
    // picture.
    Peint(false, true);
    EXPECT_TRUE(page->Label("LabelDetection")->isHidden());
    EXPECT_EQ(page->Image("ImageFeedback").pixelColor(5, 5), QColor(0x80, 0x80, 0x80));
    // With the simplified detection the label is its timer's, not the paint's.
    page->Coche("cbDetectionSimplifiee", true);
    // Shown by hand in the state opposite to what the previous paint left, so a paint that touched
    // it would be noticed.
    page->Label("LabelDetection")->show();
    Peint(false, true);
    EXPECT_FALSE(page->Label("LabelDetection")->isHidden());
}

// --- Circulation page ---

std::unique_ptr<PageRegions> PageCirculation(std::initializer_list<const char*> sans = {})
{
    auto page = std::make_unique<PageRegions>(std::initializer_list<const char*>{
        "Image", "ImageFeedback", "LabelDetection", "cbRegion1", "cbRegion2", "cbRegion3", "cbRegion4", "rbComptage"});
    // Deleting a child removes it from its page, so the paint's lookup by name fails as it would
    // on a page without that control. A name that is not found gives null, which delete accepts.
    for (const char* nom : sans)
        delete page->findChild<QWidget*>(nom);
    // The fourth region stays unchecked, as does the counting radio; tests that count check it
    // themselves.
    for (const char* nom : {"cbRegion1", "cbRegion2", "cbRegion3"})
        page->Coche(nom, true);
    return page;
}

TEST_F(DessinAnalyse, DoorsAreDrawnOverTheStretchedPictureAndIncompleteOnesErased)
{
    auto page = PageCirculation();
    Ouvre(ClasseFiche::TFormCirculation, page);
    // A picture of another size and colour is already on the page: the doors must be scaled to its
    // 300 x 150, and no white may remain. A door point (20, 50) thus becomes pixel (60, 75).
    QPixmap ancienne(300, 150);
    ancienne.fill(Qt::white);
    page->Label("Image")->setPixmap(ancienne);
    PoseRegion(*page, 0, {{20, 50}, {80, 50}, {50, 80}}); // (60, 75) (240, 75), toward (150, 120)
    PoseRegion(*page, 1, {{10, 10}, {30, 10}});            // two points
    PoseRegion(*page, 3, {{10, 90}, {30, 90}});            // two points, unchecked
    page->TraceEnCours = 1;
    Peint();
    QImage image = page->Image();
    ASSERT_EQ(image.size(), QSize(300, 150)); // the page's picture keeps its size
    EXPECT_EQ(image.pixelColor(5, 5), Fond);  // the live picture stretched over all of it
    EXPECT_TRUE(Trait(image, 100, 75, Rouge));  // the door
    // The arrow starts from the middle of the door, (150, 75), and goes down to (150, 120); the
    // next probe, above the door, checks that it points one way.
    EXPECT_TRUE(Trait(image, 150, 110, Rouge)); // the arrow toward its third point
    EXPECT_FALSE(Trait(image, 150, 40, Rouge));
    EXPECT_TRUE(Trait(image, 60, 15, Lime));    // kept while tracing
    EXPECT_EQ(page->NbPointsRegions[1], 2);

    // Once tracing is over, a checked door with fewer than three points cannot be finished any
    // more, so the paint clears both its count and its points in the page's own data.
    page->TraceEnCours = 0;
    Peint();
    EXPECT_EQ(page->NbPointsRegions[1], 0);
    EXPECT_EQ(page->PointsRegions[1][0].x, 0);
    EXPECT_EQ(page->PointsRegions[1][1].x, 0);
    EXPECT_FALSE(Trait(page->Image(), 60, 15, Lime));
    EXPECT_EQ(page->NbPointsRegions[3], 2); // an unchecked door is left alone
    EXPECT_EQ(page->NbPointsRegions[0], 3);
}

TEST_F(DessinAnalyse, ACountedBoxStaysWhereFirstPaintedForHalfASecond)
{
    auto page = PageCirculation();
    Ouvre(ClasseFiche::TFormCirculation, page);
    page->Coche("rbComptage", true);
    // The centre doubles to (100, 50) and the size of 20 x 10 set below to 40 x 20, which gives
    // these corners.
    PoseTache(0, 50, 25); // box (80, 40) to (120, 60)
    {
        VerrouCamera verrou(0);
        ResultatMouvementAnalyse& m = analyse->ResultatMouvement;
        m.PointsLargeur[0] = 20;
        m.PointsHauteur[0] = 10;
        // Red is the low byte of the track colour, so 0xFF is pure red.
        m.CouleurPiste[0] = 0xFF;
        m.HeurePassage[0] = horloge.nowMs();
        // Still 0, so the passage is new to the paint, which sets it to 1 when it first draws the
        // box.
        m.MarquePassage[0] = 0;
    }
    Peint();
    EXPECT_TRUE(Trait(page->Image(), 80, 50, Rouge));
    EXPECT_EQ(analyse->ResultatMouvement.MarquePassage[0], 1);

    // The blob moves on in grey: the red box stays for the rest of the half second.
    PoseTache(0, 20, 25); // box (20, 40) to (60, 60)
    analyse->ResultatMouvement.CouleurPiste[0] = int32_t(CouleurPisteDefaut);
    const QColor gris(0xC0, 0xC0, 0xC0);
    // 499 ms after the passage the box is still held at its first place; one more millisecond
    // reaches the half second and the blob is drawn where it now is, in its current colour.
    horloge.advance(499);
    Peint();
    EXPECT_TRUE(Trait(page->Image(), 80, 50, Rouge));
    EXPECT_FALSE(Trait(page->Image(), 20, 50, gris));
    horloge.advance(1);
    Peint();
    EXPECT_FALSE(Trait(page->Image(), 80, 50, Rouge));
    EXPECT_TRUE(Trait(page->Image(), 20, 50, gris));
}

TEST_F(DessinAnalyse, EachPassageBeepsAndTheTotalShows)
{
    auto page = PageCirculation();
    Ouvre(ClasseFiche::TFormCirculation, page);
    page->Coche("rbComptage", true);
    page->Label("LabelDetection")->hide();
    // The paint compares this call number with the last one it showed. A new number makes it beep
    // once per passage and add them to the total.
    analyse->NbAppelsComptage = 1;
    analyse->NbPassages = 3;
    Peint(false, true); // also with only a detection picture
    EXPECT_EQ(bips, 3);
    EXPECT_EQ(Etat().TotalPassagesApercu, 3);
    EXPECT_EQ(page->Label("LabelDetection")->text(), "3 passages");
    EXPECT_FALSE(page->Label("LabelDetection")->isHidden());
    // The call number has not changed, so the same three passages are neither sounded nor counted
    // again.
    Peint();
    EXPECT_EQ(bips, 3);
    EXPECT_EQ(affichage->DernierComptageAffiche, 1);
}

TEST_F(DessinAnalyse, WrongWayTracksAreCirclesInTheirTrackColourAndTheLabelFollowsTheDetection)
{
    auto page = PageCirculation();
    Ouvre(ClasseFiche::TFormCirculation, page);
    page->Coche("rbComptage", false);
    apercu->ZozivezoAnalyse.SensInterditActif = 1;
    analyse->PassageDetecte = 1;
    // The angle stays at 0, which points right. The stroke runs from (50, 50) to (80, 50), so the
    // probe at x = 70 lies beyond the circle, whose right side is at 60.
    PoseTache(0, 25, 25); // (50, 50), track 2: blue, heading right
    PoseTache(1, 75, 25); // (150, 50), track 12: black, heading down
    analyse->ResultatMouvement.IdPiste[0] = 2;
    analyse->ResultatMouvement.IdPiste[1] = 12;
    // 90 degrees points down, since y grows downwards in the picture: the stroke goes from (150,
    // 50) to (150, 80).
    analyse->ResultatMouvement.PointsAngle[1] = 90;
    Peint();
    const QImage image = page->Image();
    EXPECT_TRUE(Trait(image, 40, 50, Bleu));
    EXPECT_TRUE(Trait(image, 70, 50, Bleu)); // the stroke, 30 pixels along the heading
    EXPECT_TRUE(Trait(image, 150, 40, Noir));
    EXPECT_TRUE(Trait(image, 150, 75, Noir));
    EXPECT_FALSE(page->Label("LabelDetection")->isHidden());
    // The tracks are still in the results; the label depends on the detection flag alone.
    analyse->PassageDetecte = 0;
    Peint();
    EXPECT_TRUE(page->Label("LabelDetection")->isHidden());
    EXPECT_EQ(bips, 0);
}

// --- Plates, objects and tracking pages ---

TEST_F(DessinAnalyse, PlatesPageGetsTheLivePictureAndItsSize)
{
    auto page = std::make_unique<PageAnalyse<DonneesPlaques>>(std::initializer_list<const char*>{"Image"});
    Ouvre(ClasseFiche::TFormPlaques, page);
    Peint();
    EXPECT_EQ(page->Image().size(), QSize(LargeurDessinAnalyse, HauteurDessinAnalyse));
    // The page receives the picture's dimensions along with the picture itself.
    EXPECT_EQ(page->LargeurImage, LargeurDessinAnalyse);
    EXPECT_EQ(page->HauteurImage, HauteurDessinAnalyse);
}

TEST_F(DessinAnalyse, ObjectsPageFollowsOnlyThePictureItsRadioNames)
{
    auto page = std::make_unique<PageAnalyse<>>(std::initializer_list<const char*>{"Image", "rbVisuNormale", "rbVisuMontrer"});
    Ouvre(ClasseFiche::TFormObjet, page);
    {
        VerrouCamera verrou(0);
        ResultatObjetsAnalyse& o = analyse->ResultatObjets;
        o.NbObjetsAffiches = 1;
        // Objects have their own analysis size, separate from the motion one. Here it is also half
        // the picture, so the centre (50, 25) becomes (100, 50).
        o.LargeurObjets = 100;
        o.HauteurObjets = 50;
        o.ObjetsX[0] = 50;
        o.ObjetsY[0] = 25; // ellipse (80, 30) to (120, 70)
    }
    page->Coche("rbVisuMontrer", true);
    // With the detection picture selected, a live picture alone leaves the control empty.
    Peint(true, false);
    EXPECT_TRUE(page->Label("Image")->pixmap().isNull());
    Peint(false, true);
    QImage image = page->Image();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0x80, 0x80, 0x80)); // the detection picture
    // The leftmost and topmost points of the ellipse, 20 pixels from its centre.
    EXPECT_TRUE(Trait(image, 80, 50, Rouge));
    EXPECT_TRUE(Trait(image, 100, 30, Rouge));

    page->Coche("rbVisuMontrer", false);
    page->Coche("rbVisuNormale", true);
    Peint(false, true);
    EXPECT_EQ(page->Image().pixelColor(5, 5), QColor(0x80, 0x80, 0x80)); // unchanged
    Peint(true, false);
    EXPECT_EQ(page->Image().pixelColor(5, 5), Fond);
    EXPECT_TRUE(Trait(page->Image(), 120, 50, Rouge));
}

TEST_F(DessinAnalyse, TrackingPageShowsBothPictures)
{
    auto page = std::make_unique<PageAnalyse<>>(std::initializer_list<const char*>{"Image", "ImageFeedback"});
    Ouvre(ClasseFiche::TFormTracking, page);
    // Both pictures are pending for the same paint, and each must reach its own control.
    Peint(true, true);
    EXPECT_EQ(page->Image().pixelColor(5, 5), Fond);
    EXPECT_EQ(page->Image("ImageFeedback").pixelColor(5, 5), QColor(0x80, 0x80, 0x80));
}

// The camera stops sending (or the preview moves to another camera): the analysed picture is
// emptied with the live one, never left on the last camera's picture beside "Pas d'image".
TEST_F(DessinAnalyse, TheAnalysedPictureIsClearedWithTheLiveOne)
{
    const QColor GrisAttente(128, 128, 128);
    auto mouvement = PageMouvement();
    // The waiting picture is drawn at the control's size, so the control needs a known size for
    // the check below.
    mouvement->Label("ImageFeedback")->resize(LargeurDessinAnalyse, HauteurDessinAnalyse);
    Ouvre(ClasseFiche::TFormSensor, mouvement);
    PoseImageDirecte(ImageUnie(LargeurDessinAnalyse, HauteurDessinAnalyse), LargeurDessinAnalyse, HauteurDessinAnalyse);
    // Peint's usual 0x80 is the same grey as the waiting picture, 128, and would hide a missing
    // clear; 0x30 differs from it and from the live picture.
    PoseImageRetour(ImageUnie(LargeurDessinAnalyse, HauteurDessinAnalyse, 0x30));
    affichage->PeintApercu();
    ASSERT_EQ(mouvement->Image("ImageFeedback").pixelColor(5, 5), QColor(0x30, 0x30, 0x30));

    horloge.advance(6000); // no picture for 6 s: the no-picture screen
    affichage->PeintApercu();
    EXPECT_EQ(mouvement->Image().pixelColor(5, 5), GrisAttente);
    EXPECT_EQ(mouvement->Image("ImageFeedback").pixelColor(5, 5), GrisAttente);
    EXPECT_EQ(mouvement->Image("ImageFeedback").size(), QSize(LargeurDessinAnalyse, HauteurDessinAnalyse));

    // A new pair of pictures brings the page back from the no-picture screen, so that the direct
    // clear below has something to remove.
    PoseImageRetour(ImageUnie(LargeurDessinAnalyse, HauteurDessinAnalyse, 0x30));
    Peint();
    ASSERT_EQ(mouvement->Image("ImageFeedback").pixelColor(5, 5), QColor(0x30, 0x30, 0x30));
    dessin.Efface(); // the grey picture of a disconnect
    EXPECT_EQ(mouvement->Image("ImageFeedback").pixelColor(5, 5), GrisAttente);
}

// --- Failures ---

TEST_F(DessinAnalyse, AMissingControlSkipsOnlyWhatNeedsIt)
{
    // The page has neither the region radios nor the detection label, though its region is checked
    // and a spot is present.
    auto mouvement = std::make_unique<PageRegions>(std::initializer_list<const char*>{"Image", "cbRegion1"});
    Ouvre(ClasseFiche::TFormSensor, mouvement);
    mouvement->Coche("cbRegion1", true);
    PoseRegion(*mouvement, 0, {{10, 10}, {50, 10}, {50, 50}});
    PoseTache(0, 30, 15);
    auto circulation = PageCirculation({"ImageFeedback", "LabelDetection"});
    Ouvre(ClasseFiche::TFormCirculation, circulation);
    PoseRegion(*circulation, 0, {{20, 50}, {80, 50}, {50, 80}});
    analyse->NbAppelsComptage = 1;
    analyse->NbPassages = 2;
    Peint(true, true);
    // No region radio: the picture without regions or spots.
    EXPECT_EQ(mouvement->Image().size(), QSize(LargeurDessinAnalyse, HauteurDessinAnalyse));
    EXPECT_FALSE(Trait(mouvement->Image(), 60, 10, Rouge));
    EXPECT_FALSE(Trait(mouvement->Image(), 70, 30, Rouge));
    // No detection picture control nor label: the doors and the count all the same.
    EXPECT_TRUE(Trait(circulation->Image(), 66, 50, Rouge));
    // The beeps and the total do not depend on the label that would show them.
    EXPECT_EQ(bips, 2);
    EXPECT_EQ(Etat().TotalPassagesApercu, 2);
}

TEST_F(DessinAnalyse, APictureThatDoesNotLoadAbandonsItsStepOnly)
{
    auto mouvement = PageMouvement();
    Ouvre(ClasseFiche::TFormSensor, mouvement);
    auto tracking = std::make_unique<PageAnalyse<>>(std::initializer_list<const char*>{"Image", "ImageFeedback"});
    Ouvre(ClasseFiche::TFormTracking, tracking);
    auto circulation = PageCirculation();
    Ouvre(ClasseFiche::TFormCirculation, circulation);
    circulation->Coche("rbComptage", true);
    analyse->NbAppelsComptage = 1;
    analyse->NbPassages = 1;
    // 600 bytes without a BMP header: the picture is pending like a real one but cannot be loaded.
    PoseImageDirecte(std::vector<uint8_t>(600, 'x'), LargeurDessinAnalyse, HauteurDessinAnalyse);
    // The live picture is not requested here, as Peint would replace the broken one with a good
    // one. The detection picture is valid and must still reach both pages.
    Peint(false, true);
    EXPECT_TRUE(mouvement->Label("Image")->pixmap().isNull());
    EXPECT_TRUE(tracking->Label("Image")->pixmap().isNull());
    EXPECT_EQ(mouvement->Image("ImageFeedback").pixelColor(5, 5), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(tracking->Image("ImageFeedback").pixelColor(5, 5), QColor(0x80, 0x80, 0x80));
    // The count is shown and sounded although the live picture failed; the text keeps its plural
    // for 1.
    EXPECT_EQ(circulation->Label("LabelDetection")->text(), "1 passages");
    EXPECT_EQ(bips, 1);
}

} // namespace

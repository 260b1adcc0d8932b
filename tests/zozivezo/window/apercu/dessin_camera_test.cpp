// The camera page under the preview paint, with pictures left pending as the analysis loop
// leaves them: the live picture pixel for pixel, its rate, the thumbnail taken automatically
// or on request, a picture that does not load, and the no-picture screen under a new picture.
#include <QPixmap>
#include <filesystem>

#include "banc_affichage.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"
#include "zozivezo/window/camera/form_camera.h"

namespace {

namespace fs = std::filesystem;
using namespace zr8::test;

constexpr int Largeur = 322, Hauteur = 240;

class PageApercu : public BancAffichage {
protected:
    void SetUp() override
    {
        BancAffichage::SetUp();
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        fs::create_directories(Etat().Dossiers.RepDonnees);
        VideTables();
        VideFichesOuvertes();
        ParametresCamera& c = Tables().ParametresCameras[0];
        c = ParametresCamera{};
        c.FixeId(5);
        c.FixeLibelle("CAM1");
        c.FixeAdresse("127.0.0.1");
        // The ports as the store's load gives them: a port of 0 is refused at the page's Ok.
        c.FixePortHttp(80);
        c.FixePortRtsp(554);
        c.FixePortRtspUnicast(10000);
        c.FixePortTemperature(22136);
        Tables().NbCameras = 1;
        InstalleDessinApercu(&dessin);
    }
    void TearDown() override
    {
        delete page;
        VideTables();
        BancAffichage::TearDown();
    }
    // Opens CAM1's page as the settings window does.
    void OuvrePage()
    {
        panel.resize(1200, 900);
        page = new TFormCamera(&panel);
        page->resize(panel.size());
        page->IdDonnees = 5;
        ASSERT_TRUE(page->AfficheDonnees());
        // The page settles the bare record once (folder case, default rates): saved, it loads clean.
        ASSERT_TRUE(page->ValideDonnees(false));
        ASSERT_TRUE(page->AfficheDonnees());
        ASSERT_FALSE(page->DonneesModifiees);
        page->show();
    }
    void PeintImage(int graine = 0)
    {
        PoseImageDirecte(ImageBmp(Largeur, Hauteur, graine), Largeur, Hauteur);
        affichage->PeintApercu();
    }
    QImage ImageAffichee() const { return page->Image->pixmap().toImage().convertToFormat(QImage::Format_RGB888); }
    fs::path FichierVignette() const { return Etat().Dossiers.RepDonnees / "CAM1.bmp"; }

    QApplication& application = guiApp();
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    ScriptedMessages messages;
    DessinFenetre dessin;
    QWidget panel;
    TFormCamera* page = nullptr;
};

TEST_F(PageApercu, LivePictureLandsPixelForPixelAndTheRateFollows)
{
    OuvrePage();
    FixeCompteur(0);
    PeintImage(3);
    const QImage image = ImageAffichee();
    ASSERT_EQ(image.size(), QSize(Largeur, Hauteur));
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb((x + y + 3) & 0xFF, (y + 3) & 0xFF, (x + 3) & 0xFF)) << x << "," << y;
    EXPECT_TRUE(page->LabelStatVitesse->text().isEmpty()) << "no rate before the first sample";
    horloge.advance(1000);
    FixeCompteur(60);
    PeintImage();
    // 60 pictures over the second and the paint's own short waits on the clock.
    const QString vitesse = page->LabelStatVitesse->text();
    ASSERT_TRUE(vitesse.endsWith(" images/s")) << vitesse.toStdString();
    EXPECT_NEAR(vitesse.section(' ', 0, -2, QString::SectionSkipEmpty).toInt(), 60, 3) << vitesse.toStdString();

    affichage->AffichageActif = 0;
    affichage->PeintApercu();
    EXPECT_TRUE(page->LabelStatVitesse->text().isEmpty());
}

// The page comes back to a camera: the preview connects again and its rate measure restarts.
// Until the new measure's first sample the label keeps the last rate shown, or nothing when the
// page was left; it never reads a 0 the camera did not send.
TEST_F(PageApercu, TheRateKeepsTheLastMeasureUntilTheNewConnectionsFirstSample)
{
    OuvrePage();
    FixeCompteur(0);
    PeintImage();
    horloge.advance(1000);
    FixeCompteur(25);
    PeintImage();
    const QString mesure = page->LabelStatVitesse->text();
    ASSERT_TRUE(mesure.endsWith(" images/s")) << mesure.toStdString();

    for (const bool pageQuittee : {false, true}) {
        SCOPED_TRACE(pageQuittee ? "the page was left" : "the connection restarted under the page");
        if (pageQuittee) {
            affichage->AffichageActif = 0; // the disconnect
            affichage->PeintApercu();
            affichage->AffichageActif = 1;
        }
        const QString avant = page->LabelStatVitesse->text();
        RazCompteurDebit(affichage.get());
        int32_t compteur = 0;
        for (int i = 0; i < 9; ++i) { // pictures every 50 ms (and the paint's own waits) in the first second
            FixeCompteur(compteur += 2);
            PeintImage(i);
            EXPECT_EQ(page->LabelStatVitesse->text(), avant) << "picture " << i;
            horloge.advance(50);
        }
        horloge.advance(600);
        FixeCompteur(compteur += 2);
        PeintImage();
        const QString nouvelle = page->LabelStatVitesse->text();
        EXPECT_TRUE(nouvelle.endsWith(" images/s")) << nouvelle.toStdString();
        EXPECT_GT(nouvelle.section(' ', 0, -2, QString::SectionSkipEmpty).toInt(), 0) << nouvelle.toStdString();
    }
}

// Opening a page writes no thumbnail: only "Vignette" takes one, which marks the page.
TEST_F(PageApercu, WithoutAThumbnailFileNoneIsWrittenUntilTheThumbnailButton)
{
    OuvrePage();
    ASSERT_EQ(page->VignetteAbsente, 1);
    PeintImage();
    EXPECT_FALSE(fs::exists(FichierVignette()));
    EXPECT_EQ(page->VignetteAbsente, 1);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(page->ButtonOk->isHidden());
    page->BtnVignetteClick();
    PeintImage(50);
    EXPECT_TRUE(fs::is_regular_file(FichierVignette()));
    EXPECT_EQ(page->VignetteAbsente, 0);
    EXPECT_EQ(page->VignetteModifiee, 1);
    EXPECT_TRUE(page->DonneesModifiees);
    const QImage vignette = page->ImageVignette->pixmap().toImage();
    EXPECT_EQ(vignette.size(), page->ImageVignette->size());
    EXPECT_EQ(QImage(QString::fromStdString(FichierVignette().string())).size(), vignette.size());
}

TEST_F(PageApercu, TheThumbnailButtonTakesTheNextPictureAndMarksThePage)
{
    QPixmap ancienne(120, 90);
    ancienne.fill(Qt::white);
    ASSERT_TRUE(ancienne.save(QString::fromStdString(FichierVignette().string()), "BMP"));
    OuvrePage();
    ASSERT_EQ(page->VignetteAbsente, 0);
    PeintImage();
    EXPECT_EQ(page->VignetteModifiee, 0); // no request: nothing taken
    page->BtnVignetteClick();
    PeintImage(50);
    EXPECT_EQ(page->DemandeVignette, 0);
    EXPECT_EQ(page->VignetteModifiee, 1);
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_FALSE(page->ButtonOk->isHidden());
    const QImage enregistree(QString::fromStdString(FichierVignette().string()));
    EXPECT_NE(enregistree.pixel(60, 45), qRgb(255, 255, 255));
}

TEST_F(PageApercu, ATruncatedPictureLeavesTheNoPictureScreenAndTheRequestsStay)
{
    OuvrePage();
    page->LabelStatVitesse->setText("avant");
    affichage->HeureDerniereImage = horloge.nowMs();
    horloge.advance(6000);
    std::vector<uint8_t> tronquee = ImageBmp(Largeur, Hauteur);
    tronquee.resize(tronquee.size() - 1);
    PoseImageDirecte(tronquee, Largeur, Hauteur);
    affichage->PeintApercu();
    const QImage ecran = ImageAffichee();
    EXPECT_EQ(ecran.size(), page->Image->size()); // the status screen, drawn at the control's size
    EXPECT_EQ(ecran.pixel(0, 0), qRgb(128, 128, 128));
    EXPECT_EQ(page->LabelStatVitesse->text().toStdString(), "avant");
    EXPECT_EQ(page->VignetteAbsente, 1);
    EXPECT_FALSE(fs::exists(FichierVignette()));
}

TEST_F(PageApercu, APictureAfterAGapIsDrawnOverTheNoPictureScreen)
{
    OuvrePage();
    PeintImage();
    horloge.advance(6000);
    PeintImage(7);
    const QImage image = ImageAffichee();
    ASSERT_EQ(image.size(), QSize(Largeur, Hauteur));
    EXPECT_EQ(image.pixel(10, 20), qRgb(37, 27, 17));
}

} // namespace

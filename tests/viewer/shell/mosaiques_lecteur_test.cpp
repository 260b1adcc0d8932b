// The mosaics of the main window on Qt's offscreen platform: the mosaic choice filling the panes
// from the camera table, from the remembered screen or leaving them empty, the buttons, the
// banners switch and the optimal-quality view. The waits run on a clock that does not sleep.
#include <gtest/gtest.h>

#include <QToolButton>
#include <cstdio>
#include <new>

#include "fenetre_lecteur_test.h"
#include "support/fake_clock.h"
#include "support/scripted_messages.h"
#include "libs/store/enregistrements/parametres_plan.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/ecrans.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/arbre/mosaiques_lecteur.h"
#include "viewer/shell/arbre/choix_mosaique.h"
#include "viewer/shell/arbre/qualite_optimale.h"

using zr8::test::writeFile;

namespace {

// The pane table, live state and mosaic state are globals shared by all tests in the program, so
// the constructor puts them back to a known start. The fake clock is installed before a test can
// create the window.
class Mosaiques_ : public FenetreLecteurTest {
protected:
    Mosaiques_()
    {
        zr8::setClock(&horloge);
        // Destroying and rebuilding each record in place gives every member its default value
        // without needing the type to be assignable.
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        // A remembered key of -1 stands for an empty pane; a key left over from another test would
        // otherwise be restored by ChoisitMosaique.
        Live().MemoireMosaique.fill(-1);
        Live().MemoireSites = {};
        Live().MosaiqueCourante = 0;
        EtatMosaique& m = Mosaique();
        m.MosaiqueChoisie = -1;
        m.AutoRemplissageDepuisDeux = m.VueQualiteOptimale = m.VueUniqueParEcran = 0;
        NombreCameras = NombrePlans = 0;
        Lecteur().ModeLive = 1;
        // Open access lets the mosaic buttons through the rights check. The refusal test sets it
        // back to 0 itself.
        Droits().AccesLibre = 1;
        EnumereEcrans({{0, 0, 1280, 1024}}, racine.path());
    }
    ~Mosaiques_() override
    {
        // The window is not a member of this class, so without this reset it would outlive
        // horloge, which goes away as soon as this destructor ends.
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
        // The constructor does not touch this flag, so the multi-site test must not leave it set
        // for the next one.
        Visu().Mots.ModeMultiSites = 0;
    }

    // 1200 by 720 divides without remainder into the grids used here: 400 by 240 for three by
    // three, 600 by 360 for two by two. The geometry expectations rest on this size.
    TLecteurPrincipale& FenetreMosaique()
    {
        TLecteurPrincipale& f = Fenetre();
        f.ZoneVoies->resize(1200, 720);
        return f;
    }

    // This prepares the start number and the tick; the tests then call ChoisitMosaique, after
    // which the panes are expected to be filled.
    static void AutoRemplissage(TLecteurPrincipale& f, const char* debut)
    {
        f.DebutAutoRemplissage->setText(debut);
        f.FlagAutoRemplissage->setChecked(true);
    }
    // A std::string makes EXPECT_EQ compare the text; two char arrays would be compared by
    // address.
    static std::string Nom(int voie) { return TableVoies[static_cast<std::size_t>(voie)].NomCamera; }
    // Widget names count from 1 and panes from 0, so pane 0 is "Titre1". Here racine is the stem
    // of the widget name and hides the folder of the same name. The result is null if no such
    // widget exists.
    static QWidget* Controle(TLecteurPrincipale& f, const char* racine, int s)
    {
        return f.ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s));
    }

    zr8::test::FakeClock horloge;
};

// With start number 3 and 8 cameras, panes 0 to 5 get cameras 3 to 8 and panes 6 to 8 stay empty.
// When filling begins at the second pane, pane 0 is empty, panes 1 to 6 get cameras 3 to 8 and
// panes 7 and 8 are empty.
TEST_F(Mosaiques_, AutoFillFromThreeFillsTheNinePaneMosaicUntilTheCamerasEnd)
{
    for (const bool depuisDeux : {false, true}) {
        SCOPED_TRACE(depuisDeux);
        TLecteurPrincipale& f = FenetreMosaique();
        Cameras(8);
        AutoRemplissage(f, "3");
        Mosaique().AutoRemplissageDepuisDeux = depuisDeux;
        ChoisitMosaique(1, 0, 0);
        EXPECT_EQ(Live().MosaiqueCourante, 1);
        EXPECT_EQ(NombreVoiesMosaique.load(), 9);
        const int premiere = depuisDeux ? 1 : 0;
        for (int voie = 0; voie < 9; ++voie) {
            const int camera = voie - premiere + 3;
            const bool remplie = voie >= premiere && camera <= 8;
            EXPECT_EQ(Nom(voie), remplie ? "CAM" + std::to_string(camera) : "") << voie;
            // NumeroCamera counts from 1 like the start number, and -1 marks a pane without a
            // camera.
            EXPECT_EQ(TableVoies[voie].NumeroCamera, remplie ? camera : -1) << voie;
            EXPECT_EQ(TableVoies[voie].VoieActive, remplie ? 1 : 0) << voie;
            EXPECT_EQ(TableVoies[voie].EmplacementAffichage, voie);
            EXPECT_EQ(static_cast<QLabel*>(Controle(f, "Titre", voie + 1))->text().toStdString(), Nom(voie));
        }
        // A third of 1200 by 720 is 400 by 240, so the ninth panel, third row and third column,
        // starts at 800, 480.
        EXPECT_EQ(Controle(f, "Panel", 1)->geometry(), QRect(0, 0, 400, 240));
        EXPECT_EQ(Controle(f, "Panel", 9)->geometry(), QRect(800, 480, 400, 240));
        EXPECT_FALSE(Controle(f, "Panel", 9)->isHidden());
        EXPECT_TRUE(Controle(f, "Panel", 10)->isHidden());
        EXPECT_TRUE(f.TimerInitTaille->isActive());
        // The exchange also clears the flag, so the second pass shows that the mosaic choice
        // raises it again.
        EXPECT_EQ(Mosaique().ListeVoiesPtzChangee.exchange(0), 1);
    }
    Mosaique().AutoRemplissageDepuisDeux = 0;
}

// Four cameras exist for the four panes, so the empty names come from the start number and not
// from a lack of cameras.
TEST_F(Mosaiques_, AStartNumberBelowOneFillsNothing)
{
    TLecteurPrincipale& f = FenetreMosaique();
    Cameras(4);
    AutoRemplissage(f, "0");
    ChoisitMosaique(2, 0, 0);
    for (int voie = 0; voie < 4; ++voie)
        EXPECT_EQ(Nom(voie), "");
}

TEST_F(Mosaiques_, WithoutAutoFillEveryPaneIsEmptiedAndIdle)
{
    FenetreMosaique();
    Cameras(16);
    // Each pane gets a stale name, number and both flags first; otherwise the expectations below
    // could hold without the mosaic choice doing anything.
    for (int voie = 0; voie < NombreVoies; ++voie) {
        std::snprintf(TableVoies[voie].NomCamera, 21, "OLD%d", voie);
        TableVoies[voie].NumeroCamera = voie;
        TableVoies[voie].VoieActive = 1;
        TableVoies[voie].AffichePlan = 1;
    }
    ChoisitMosaique(0, 0, 0);
    for (int voie = 0; voie < 16; ++voie) {
        EXPECT_EQ(Nom(voie), "") << voie;
        EXPECT_EQ(TableVoies[voie].NumeroCamera, -1) << voie;
        EXPECT_EQ(TableVoies[voie].VoieActive, 0) << voie;
        EXPECT_EQ(TableVoies[voie].AffichePlan, 0) << voie;
    }
    EXPECT_EQ(TableVoies[VoieApercu].VoieActive, 0) << "the preview pane is made idle too";
}

// Remembered: a key equal to 10001 + the plan count (a camera's key, not a plan), plan 0, a
// camera, nothing.
TEST_F(Mosaiques_, RestoreTakesPlansAndCamerasByTheirRememberedKeys)
{
    FenetreMosaique();
    Cameras(3);
    // With one plan the only plan key is 10001. 10002 is the first value past that range, so it
    // has to be looked up among the camera keys.
    TableCameras[0].CleCamera = 10002;
    NombrePlans = 1;
    TablePlans[0] = FichePlan{};
    std::snprintf(TablePlans[0].NomPlan, 21, "Parking");
    std::snprintf(TablePlans[0].ImagePlan, 301, "/nowhere/parking.bmp");
    Live().MemoireMosaique = {10002, 10001, 103, -1};
    // The second argument set to 1 asks for the remembered screen; the tests that fill or empty
    // the panes pass 0.
    ChoisitMosaique(2, 1, 0);
    EXPECT_EQ(Nom(0), "CAM1");
    EXPECT_EQ(TableVoies[0].AffichePlan, 0);
    EXPECT_EQ(TableVoies[0].VoieActive, 1);
    EXPECT_EQ(Nom(1), "Parking");
    EXPECT_EQ(TableVoies[1].AffichePlan, 1) << "the restart keeps the restored plan";
    EXPECT_STREQ(TableVoies[1].ImagePlan, "/nowhere/parking.bmp");
    // A pane showing a plan runs no camera, hence the idle flag and the display position of -1.
    EXPECT_EQ(TableVoies[1].VoieActive, 0);
    EXPECT_EQ(TableVoies[1].EmplacementAffichage, -1);
    EXPECT_EQ(Nom(2), "CAM3");
    EXPECT_EQ(Nom(3), "");
    EXPECT_EQ(TableVoies[3].NumeroCamera, -1);
}

// A restored plan is shown from its record of the plan file, found by label: its picture in the
// pane, its title hidden, the plan-in-pane state set from the record.
TEST_F(Mosaiques_, ARestoredPlanIsShownFromThePlanFileByItsLabel)
{
    namespace fs = std::filesystem;
    TLecteurPrincipale& f = FenetreMosaique();
    std::string fichier;
    for (const char* libelle : {"Hall", "Parking"}) {
        ParametresPlan plan{};
        plan.FixeLibelle(libelle);
        plan.FixeImagePlan("parking.png");
        // The first three counts differ so that a mix-up between them would show, and 60 buttons
        // go past the 50 that can be displayed.
        plan.IconesCameras().fixeCompte(3);
        plan.IconesEtats().fixeCompte(2);
        plan.IconesCommandes().fixeCompte(4);
        plan.Boutons().fixeCompte(60);
        // The file is written as raw records of Taille bytes, one after the other, with nothing
        // between them.
        fichier.append(reinterpret_cast<const char*>(plan.octets()), ParametresPlan::Taille);
    }
    writeFile(racine / "DONNEES" / "plans_v1.dat", fichier);
    fs::create_directories(racine / "DONNEES" / "PLANS");
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QString::fromStdString((racine / "DONNEES" / "PLANS" / "parking.png").string())));
    NombrePlans = 2;
    for (int n = 0; n < 2; ++n) {
        TablePlans[n] = FichePlan{};
        std::snprintf(TablePlans[n].NomPlan, 21, n == 0 ? "Hall" : "Parking");
    }
    // Key 10002 is 10001 + 1, so plan 1, "Parking". As it is the second record too, taking the
    // first one of the file would not do.
    Live().MemoireMosaique[1] = 10002;
    ChoisitMosaique(2, 1, 0);
    EXPECT_EQ(Nom(1), "Parking");
    EXPECT_TRUE(Controle(f, "Titre", 2)->isHidden());
    EXPECT_EQ(static_cast<TImageVoie*>(Controle(f, "Image", 2))->Picture().size(), QSize(64, 48));
    EXPECT_EQ(PlanAffiche, 1);
    EXPECT_EQ(PlanVoie().NombreIconesAffichees, 3);
    EXPECT_EQ(PlanVoie().NombreIndicateursAffiches, 2);
    EXPECT_EQ(PlanVoie().NombreCommandesAffichees, 4) << "open access inside the schedule";
    EXPECT_EQ(PlanVoie().NombreBoutonsAffiches, 50);
    EXPECT_EQ(TableVoies[1].PlanACharger, 1);
    EXPECT_FALSE(Controle(f, "Titre", 1)->isHidden());
}

TEST_F(Mosaiques_, MultiSiteRestoreMatchesTheSiteName)
{
    FenetreMosaique();
    Cameras(2);
    // Both cameras share one key, so the site name alone can tell them apart.
    TableCameras[1].CleCamera = TableCameras[0].CleCamera;
    std::snprintf(TableCameras[0].NomSite, 21, "NORD");
    std::snprintf(TableCameras[1].NomSite, 21, "SUD");
    Live().MemoireMosaique[0] = TableCameras[0].CleCamera;
    std::snprintf(Live().MemoireSites[0].data(), 21, "SUD");
    Visu().Mots.ModeMultiSites = 1;
    ChoisitMosaique(5, 1, 0);
    EXPECT_EQ(Nom(0), "CAM2");
    Visu().Mots.ModeMultiSites = 0;
    ChoisitMosaique(5, 1, 0);
    EXPECT_EQ(Nom(0), "CAM1") << "one site: the first camera of the key";
}

TEST_F(Mosaiques_, TheTwoMonitorButtonsActOnlyWithTwoMonitors)
{
    TLecteurPrincipale& f = FenetreMosaique();
    auto* image17 = f.findChild<QToolButton*>("Image17");
    ASSERT_NE(image17, nullptr);
    ChoisitMosaique(2, 0, 0);
    image17->click();
    EXPECT_EQ(Live().MosaiqueCourante, 2);
    // The second monitor's 1280 is its left offset: it stands to the right of the first, which
    // gives the total width of 1280 + 1920 expected below.
    EnumereEcrans({{0, 0, 1280, 1024}, {0, 1280, 1920, 1080}}, racine.path());
    // Set beforehand so that the 0 expected after the click proves the button cleared it.
    Mosaique().VueUniqueParEcran = 1;
    image17->click();
    EXPECT_EQ(Live().MosaiqueCourante, 12);
    EXPECT_EQ(NombreVoiesMosaique.load(), 2);
    EXPECT_EQ(Mosaique().VueUniqueParEcran, 0);
    EXPECT_EQ(f.geometry().width(), 1280 + 1920);
    // Stopped first, so an active timer afterwards can only come from the mosaic button.
    f.TimerNettoie->stop();
    f.findChild<QToolButton*>("BoutonMosaique16")->click();
    EXPECT_EQ(Live().MosaiqueCourante, 0);
    EXPECT_TRUE(f.TimerNettoie->isActive()) << "the idle panes are cleaned after the choice";
    EXPECT_EQ(f.findChildren<QToolButton*>(QRegularExpression("^(BoutonMosaique|Image1[79])")).size(), 18);
}

TEST_F(Mosaiques_, AButtonRefusedByTheRightsChangesNothing)
{
    TLecteurPrincipale& f = FenetreMosaique();
    ChoisitMosaique(2, 0, 0);
    Droits().AccesLibre = 0; // nobody is logged on
    // The scripted boxes must exist before the click, as the refusal shows a message that is
    // counted below.
    zr8::test::ScriptedMessages boites;
    f.findChild<QToolButton*>("BoutonMosaique9")->click();
    EXPECT_EQ(Live().MosaiqueCourante, 2);
    EXPECT_EQ(boites.shown.size(), 1u);
}

TEST_F(Mosaiques_, HiddenBannersGiveThePictureThePaneHeightLessTwoAtTopZero)
{
    TLecteurPrincipale& f = FenetreMosaique();
    ChoisitMosaique(2, 0, 0);
    QWidget* image = Controle(f, "Image", 1);
    // The pane is 600 by 360. One pixel on each side leaves a width of 598; with the banner the
    // picture starts at 20 and has 360 - 22 = 338 pixels of height, without it 360 - 2 = 358.
    EXPECT_EQ(image->geometry(), QRect(1, 20, 598, 338));
    f.FlagMasquerBandeaux->setChecked(true);
    EXPECT_TRUE(Controle(f, "Titre", 1)->isHidden());
    EXPECT_EQ(image->geometry(), QRect(1, 0, 598, 358));
    f.FlagMasquerBandeaux->setChecked(false);
    EXPECT_FALSE(Controle(f, "Titre", 4)->isHidden());
    EXPECT_EQ(Controle(f, "Rec", 1)->x(), Controle(f, "Titre", 1)->width() - 22);
}

TEST_F(Mosaiques_, OptimalQualityShowsThePanesCameraAloneAndASecondOneGoesBack)
{
    TLecteurPrincipale& f = FenetreMosaique();
    Cameras(3);
    AutoRemplissage(f, "1");
    ChoisitMosaique(9, 0, 0);
    ASSERT_EQ(Nom(1), "CAM2");
    FixeVoieSelectionnee(1);
    // The first call puts CAM2 alone in pane 0 although auto-fill from 1 would put CAM1 there, and
    // keeps mosaic 9 in MosaiqueChoisie for the way back.
    MenuQualitOptimaleClick();
    EXPECT_EQ(Live().MosaiqueCourante, 5);
    EXPECT_EQ(Nom(0), "CAM2");
    EXPECT_EQ(TableVoies[0].VoieActive, 1);
    EXPECT_EQ(Mosaique().MosaiqueChoisie, 9);
    EXPECT_TRUE(f.FlagAutoRemplissage->isChecked()) << "the tick is given back";
    // The single-pane mosaic has only pane 0, so that pane is selected for the return.
    FixeVoieSelectionnee(0);
    MenuQualitOptimaleClick();
    EXPECT_EQ(Live().MosaiqueCourante, 9);
    EXPECT_EQ(Nom(2), "CAM3");
}

TEST_F(Mosaiques_, OptimalQualityOnACameraNotInTheTableDoesNothing)
{
    TLecteurPrincipale& f = FenetreMosaique();
    Cameras(3);
    AutoRemplissage(f, "1");
    ChoisitMosaique(9, 0, 0);
    // Key 999 belongs to no row of the camera table, so the lookup finds nothing although the pane
    // still shows a camera name.
    TableVoies[2].CleCamera = 999;
    FixeVoieSelectionnee(2);
    MenuQualitOptimaleClick();
    EXPECT_EQ(Live().MosaiqueCourante, 9);
    EXPECT_EQ(Mosaique().VueQualiteOptimale, 0);
    FixeVoieSelectionnee(3); // outside the three panes
    MenuQualitOptimaleClick();
    EXPECT_EQ(Live().MosaiqueCourante, 9);
}

} // namespace

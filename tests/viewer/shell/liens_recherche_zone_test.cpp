// The zone search tied to the main window on Qt's offscreen platform: the "R" button that waits
// for a frame and then shows or hides the zone search on the selected pane's camera, the zone
// dialog's zoom on the frame and its search button from live display, and its close button's place.
#include <gtest/gtest.h>

#include <new>

#include "support/fake_clock.h"
#include "support/souris.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/search/d_recherche_mag_zone.h"
#include "viewer/shell/liens_recherche_zone.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/rectangle_zone.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "controls/qjv_bouton.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

class LiensRechercheZone : public FenetreLecteurTest {
protected:
    LiensRechercheZone()
    {
        zr8::setClock(&horloge); // waits of the camera assignment and the mode switch do not sleep
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        Live().MemoireMosaique.fill(-1);
        Live().MosaiqueCourante = 0;
        Lecteur().ModeLive = 1;
        Droits().AccesLibre = 1;
        NombreCameras = 9;
        for (int k = 1; k <= 9; ++k) {
            FicheCamera& c = TableCameras[static_cast<std::size_t>(k - 1)];
            c = FicheCamera{};
            std::snprintf(c.NomCamera, sizeof c.NomCamera, "CAM%d", k);
            std::snprintf(c.AdresseEnregistreur, sizeof c.AdresseEnregistreur, "127.0.0.1");
            std::snprintf(c.RacineEnregistrement, sizeof c.RacineEnregistrement, "c:\\rec\\CAM%d", k);
            c.NumeroCamera = k;
        }
        f = &Fenetre();
        f->resize(780, 760);
        EXPECT_TRUE(zr8::test::montre(*f->ZoneVoies));
        f->FlagAutoRemplissage->setChecked(true);
        f->DebutAutoRemplissage->setText("1");
        ChoisitMosaique(1, 0, 0); // nine panes, CAM1..CAM9
        Lecteur().ModeLive = 0;
        LieRechercheZone(*f, rectangle, dialogue);
        FixeVoieSelectionnee(2);
    }
    ~LiensRechercheZone() override
    {
        NombreCameras = 0;
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }
    // A frame on pane 2 from (120, 90) to (40, 30) of a 200 x 150 area.
    void Trace()
    {
        EtatSourisVoies& e = f->EtatSouris;
        e.VoieAppui = 2;
        e.AppuiX = 120;
        e.AppuiY = 90;
        e.RelacheX = 40;
        e.RelacheY = 30;
        e.TaillePanneauCadre = QSize(200, 150);
        e.CadreZoneTermine = 1;
    }
    void R() { f->BoutonRechercheZones->OnClick(nullptr); }

    zr8::test::FakeClock horloge;
    TLecteurPrincipale* f = nullptr;
    TDRectangle rectangle;
    TDRechercheMagZone dialogue;
};

TEST_F(LiensRechercheZone, TheMainButtonWaitsForAFrameThenTogglesTheSearch)
{
    R();
    EXPECT_FALSE(dialogue.isVisible());
    Trace();
    R();
    ASSERT_TRUE(dialogue.isVisible());
    EXPECT_EQ(dialogue.windowTitle(), "CAM3 : Recherche par zone");
    EXPECT_EQ(dialogue.Zone().Voie, 2);
    EXPECT_EQ(dialogue.Zone().X2, 40);
    R();
    EXPECT_FALSE(dialogue.isVisible());
    // A pane whose camera left the camera table: the dialog stays hidden.
    NombreCameras = 2;
    R();
    EXPECT_FALSE(dialogue.isVisible());
}

TEST_F(LiensRechercheZone, TheZoomButtonZoomsTheSelectedPaneOnTheFrame)
{
    Trace();
    rectangle.show();
    rectangle.BoutonZoom->click();
    SousVerrouVoie(2, [](FicheVoie& v) {
        EXPECT_EQ(std::vector<int32_t>({v.ZoomX, v.ZoomY, v.ZoomLargeur, v.ZoomHauteur}),
                  std::vector<int32_t>({20, 20, 40, 40}));
        EXPECT_EQ(v.ZoomActif, 1);
        EXPECT_EQ(v.ZoomApplique, 0);
    });
    EXPECT_FALSE(rectangle.isVisible());
    // No area: nothing changes.
    f->EtatSouris.TaillePanneauCadre = QSize(0, 0);
    FixeVoieSelectionnee(3);
    rectangle.BoutonZoom->click();
    SousVerrouVoie(3, [](FicheVoie& v) { EXPECT_EQ(v.ZoomActif, 0); });
}

TEST_F(LiensRechercheZone, TheDialogsSearchButtonGoesToPlaybackFromLive)
{
    Trace();
    Lecteur().ModeLive = 1;
    rectangle.show();
    rectangle.BoutonRecherche->click();
    EXPECT_EQ(Lecteur().ModeLive.load(), 0);
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_FALSE(rectangle.isVisible());
}

TEST_F(LiensRechercheZone, TheRedDialogKeepsItsCloseButtonAtItsRightEdge)
{
    EXPECT_TRUE(rectangle.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(rectangle.windowFlags() & Qt::FramelessWindowHint);
    for (const QSize taille : {QSize(70, 50), QSize(300, 200)}) {
        rectangle.resize(taille);
        rectangle.show();
        EXPECT_EQ(rectangle.BoutonFermer->x(), taille.width() - rectangle.BoutonFermer->width() + 3);
    }
    rectangle.BoutonFermer->click();
    EXPECT_FALSE(rectangle.isVisible());
}

// The body lets the picture through at alpha 100; the title bar is opaque, so that its white title
// reads over any picture.
TEST_F(LiensRechercheZone, TheRedBodyIsTranslucentUnderAnOpaqueTitleBar)
{
    rectangle.resize(200, 100);
    const QImage image = rectangle.grab().toImage();
    const QColor corps = image.pixelColor(100, 60);
    EXPECT_EQ(corps.alpha(), TDRectangle::Alpha);
    EXPECT_EQ(corps.red(), 255);
    EXPECT_EQ(corps.green(), 0);
    const QColor titre = image.pixelColor(rectangle.Titre->geometry().right() - 1, 2);
    EXPECT_EQ(titre.alpha(), 255);
    EXPECT_EQ(titre, QColor(0x80, 0, 0));
    EXPECT_EQ(rectangle.windowOpacity(), 1.0);
}

} // namespace

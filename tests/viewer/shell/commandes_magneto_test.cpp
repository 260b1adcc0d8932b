// The playback controls on the main window, on Qt's offscreen platform: the widgets show the
// controller's state and a real mouse on the cursors goes through the click rules.
#include "fenetre_lecteur_test.h"

#include <QDateEdit>
#include <QLabel>
#include <QSlider>

#include "support/souris.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/marqueurs_minutes.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/lecture/commandes_magneto.h"

namespace {

class CommandesMagnetoTest : public FenetreLecteurTest {
protected:
    CommandesMagnetoTest()
    {
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        NombreCameras = 1;
        TableCameras[0] = FicheCamera{};
        std::snprintf(TableCameras[0].NomCamera, 21, "CAM1");
        std::snprintf(TableVoies[0].NomCamera, 21, "CAM1");
        NombreVoiesMosaique = 1;
        FixePositionMagneto({.DateMagneto = "14-12-2026", .Heure = 0});
        TLecteurPrincipale& f = Fenetre();
        f.resize(1280, 800);
        f.GroupeCmdMagneto->show();
        EXPECT_TRUE(zr8::test::montre(f));
    }
    ~CommandesMagnetoTest() override { NombreCameras = 0; }

    template <class T> T* Controle(const char* nom) { return fenetre->findChild<T*>(nom); }
    QString Texte(const char* nom) { return Controle<QLabel>(nom)->text(); }
};

TEST_F(CommandesMagnetoTest, BoutonsHeureJaugeEtDate)
{
    TLecteurPrincipale& f = *fenetre;
    ASSERT_NE(Controle<TQJBouton>("H23"), nullptr);
    EXPECT_EQ(f.CurseurMagneto->maximum(), 3599);
    EXPECT_EQ(f.CurseurMagneto->tickInterval(), 300);
    EXPECT_EQ(Controle<QSlider>("JaugeVitesse")->value(), 5);
    EXPECT_FALSE(f.BoutonStop->isVisibleTo(&f));
    EXPECT_FALSE(f.BoutonPause->Enabled());

    zr8::test::cliqueCentre(*Controle<TQJBouton>("H7"));
    EXPECT_EQ(PositionMagneto().Heure, 7);
    EXPECT_EQ(Controle<TQJBouton>("H7")->ColorFrom(), LookVisu().CouleurSurvolDe);
    EXPECT_EQ(Texte("LabelHeure"), "07:00:00");

    Controle<QSlider>("JaugeVitesse")->setValue(20);
    EXPECT_DOUBLE_EQ(PositionMagneto().VitesseLecture, 16.0);
    EXPECT_EQ(Texte("LabelVitesse"), "x 16");

    Controle<QDateEdit>("DateMagneto")->setDate(QDate(2026, 3, 5));
    EXPECT_EQ(PositionMagneto().DateMagneto, "05-03-2026");

    zr8::test::cliqueCentre(*f.BoutonPlay);
    EXPECT_EQ(Texte("LabelEtatPlay"), "PLAY");
    EXPECT_TRUE(f.BoutonStop->isVisibleTo(&f));
    EXPECT_FALSE(f.BoutonPlay->isVisibleTo(&f));
    EXPECT_EQ(TableVoies[0].LectureActive, 1);
    zr8::test::cliqueCentre(*f.BoutonPause);
    EXPECT_EQ(Texte("LabelEtatPlay"), "PAUSE");
    EXPECT_TRUE(f.BoutonSuivant->Enabled());
    zr8::test::cliqueCentre(*f.BoutonStop);
    EXPECT_EQ(Texte("LabelEtatPlay"), "STOP");
    EXPECT_EQ(TableVoies[0].LectureActive, 0);
}

// A click on the minute cursor jumps by the click rule; the bubble shows the new time.
TEST_F(CommandesMagnetoTest, UnClicSurLeCurseurDesMinutes)
{
    QSlider& curseur = *fenetre->CurseurMagneto;
    const MarqueursMinutes marqueurs(fenetre->GroupeCmdMagneto, &curseur);
    const int x = curseur.width() * 3 / 4;
    zr8::test::clique(curseur, {x, curseur.height() / 2});
    const int attendu = x * 3599 / (curseur.width() - 6) + 2;
    EXPECT_EQ(curseur.value(), attendu);
    EXPECT_EQ(PositionMagneto().Minute, attendu / 60);
    QLabel& bulle = *Controle<QLabel>("Bulle");
    EXPECT_TRUE(bulle.isVisible());
    EXPECT_EQ(bulle.text().mid(3, 2).toInt(), attendu / 60);
    // The bubble stands above the minute markers: none of them is hidden under it.
    for (int m = 0; m < NombreMarqueursMinutes; ++m)
        EXPECT_FALSE(bulle.geometry().intersects(marqueurs.Marqueur(m)->geometry())) << m;

    // A double click: its first click jumps, the mouse-up that ends it does nothing, and the
    // click after it jumps again.
    zr8::test::doubleClique(curseur, {10, curseur.height() / 2});
    EXPECT_EQ(curseur.value(), std::max(10 * 3599 / (curseur.width() - 6) - 2, 0));
    zr8::test::clique(curseur, {x, curseur.height() / 2});
    EXPECT_EQ(curseur.value(), attendu);
}

} // namespace

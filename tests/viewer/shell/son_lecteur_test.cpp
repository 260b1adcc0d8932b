// The main window's sound controls on Qt's offscreen platform: the real-time box, the all-sound
// button over the mosaic's panes, the pane sound switch by pane number and TimerSon.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QTimer>
#include <new>

#include "fenetre_lecteur_test.h"
#include "viewer/panes/etat_live.h"
#include "viewer/live/son/son_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/son/th_son.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/son_lecteur.h"

namespace {

class SonLecteur_ : public FenetreLecteurTest {
protected:
    SonLecteur_()
    {
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        for (int n = 0; n < 16; ++n)
            TableVoies[std::size_t(n)].EmplacementAffichage = n;
        NombreVoiesMosaique = 4;
        SonTempsReel = 0;
        Live().VueAgrandie = 0;
        Live().VoieAgrandie = 0;
    }
    ~SonLecteur_() override
    {
        SonTempsReel = 0;
        NombreVoiesMosaique = 16;
    }
    QWidget* Icone(TLecteurPrincipale& f, const char* racine, int s)
    {
        return f.ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s));
    }
    bool Montre(TLecteurPrincipale& f, const char* racine, int s)
    {
        QWidget* w = Icone(f, racine, s);
        return w && !w->isHidden();
    }
};

} // namespace

TEST_F(SonLecteur_, RealTimeBoxSetsTheOption)
{
    TLecteurPrincipale& f = Fenetre();
    auto* caseTempsReel = f.findChild<QCheckBox*>("CaseSonTempsReel");
    ASSERT_TRUE(caseTempsReel);
    EXPECT_EQ(caseTempsReel->text(), QString::fromUtf8("Live Temps Réel"));
    caseTempsReel->click();
    EXPECT_EQ(SonTempsReel.load(), 1);
    caseTempsReel->click();
    EXPECT_EQ(SonTempsReel.load(), 0);
}

TEST_F(SonLecteur_, AllSoundChangesOnlyMosaicPanesWithSound)
{
    TLecteurPrincipale& f = Fenetre();
    TableVoies[0].SonAutorise = 1;
    TableVoies[0].EmplacementAffichage = 2; // shown in slot 3
    TableVoies[1].SonAutorise = 0;
    TableVoies[5].SonAutorise = 1; // past the mosaic
    auto* bouton = f.findChild<QAbstractButton*>("BoutonToutSon");
    ASSERT_TRUE(bouton);
    bouton->click();
    EXPECT_EQ(TableVoies[0].SonActif, 1);
    EXPECT_EQ(TableVoies[1].SonActif, 0);
    EXPECT_EQ(TableVoies[5].SonActif, 0);
    EXPECT_TRUE(Montre(f, "Son", 3)) << "icons of the pane's display slot";
    EXPECT_FALSE(Montre(f, "NoSon", 3));
    bouton->click();
    EXPECT_EQ(TableVoies[0].SonActif, 0);
    EXPECT_FALSE(Montre(f, "Son", 3));
    EXPECT_TRUE(Montre(f, "NoSon", 3));
}

TEST_F(SonLecteur_, PaneSwitchFindsIconsByPaneNumberAndIgnoresPanesPastTheMosaic)
{
    TLecteurPrincipale& f = Fenetre();
    TableVoies[2].EmplacementAffichage = 0;
    ActiveSonVoie(2, true, SurfaceTitresInstallee());
    EXPECT_EQ(TableVoies[2].SonActif, 1);
    EXPECT_TRUE(Montre(f, "Son", 3));
    EXPECT_FALSE(Montre(f, "Son", 1));
    ActiveSonVoie(4, true, SurfaceTitresInstallee());
    EXPECT_EQ(TableVoies[4].SonActif, 0);
    ActiveSonVoie(-1, true, SurfaceTitresInstallee());
}

TEST_F(SonLecteur_, TimerSonRunsOnlyWhenTheRecorderGivesSoundToTheEnlargedPane)
{
    TLecteurPrincipale& f = Fenetre();
    ASSERT_TRUE(f.Son);
    EXPECT_FALSE(f.Son->TimerSon->isActive()) << "created disabled";
    f.Son->DemarreTimerSon();
    EXPECT_FALSE(f.Son->TimerSon->isActive());
    Lecteur().Enregistreur.FixeAudioDoubleClic(1);
    f.Son->DemarreTimerSon();
    EXPECT_TRUE(f.Son->TimerSon->isActive());
    EXPECT_EQ(f.Son->TimerSon->interval(), 1000);
    Live().VoieAgrandie = 1;
    Live().VueAgrandie = 1;
    f.Son->TimerSonTimer();
    EXPECT_FALSE(f.Son->TimerSon->isActive());
    EXPECT_EQ(TableVoies[1].SonActif, 1);
    Live().VueAgrandie = 0;
    f.Son->TimerSonTimer();
    EXPECT_EQ(TableVoies[1].SonActif, 0);
}

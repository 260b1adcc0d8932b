// The main window's sound controls on Qt's offscreen platform: the real-time box, the all-sound
// button over the mosaic's panes, the pane sound switch by pane number, TimerSon, and the sound
// icon a title bar shows through all of them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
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
#include "viewer/shell/voies/icones_titres.h"

namespace {

// Fixture that puts the shared sound and pane state in a known position: a mosaic of four panes,
// the first sixteen panes in the slots of their own number, no enlarged pane. This state is
// global, so what a test leaves in it would otherwise reach the next one.
class SonLecteur_ : public FenetreLecteurTest {
protected:
    SonLecteur_()
    {
        for (FicheVoie& v : TableVoies) {
            // Ended and built again at the same address, so the entry gets its initial values
            // while its place in the table stays the same.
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
    // s counts from 1 while TableVoies counts from 0: "Son" with 3 finds Son3, which goes with
    // index 2. The result is null if no such control exists.
    QWidget* Icone(TLecteurPrincipale& f, const char* racine, int s)
    {
        return f.ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s));
    }
    bool Montre(TLecteurPrincipale& f, const char* racine, int s)
    {
        QWidget* w = Icone(f, racine, s);
        // isHidden() looks at the icon's own state, so the answer holds even while the window is
        // not shown, where isVisible() would be false. A missing icon counts as not shown.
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
    // Pane 2 is moved to slot 0 to tell the two lookups apart: by pane number the icon is Son3, by
    // slot it would be Son1. The all-sound button tested above goes by slot.
    TableVoies[2].EmplacementAffichage = 0;
    ActiveSonVoie(2, true, SurfaceTitresInstallee());
    EXPECT_EQ(TableVoies[2].SonActif, 1);
    EXPECT_TRUE(Montre(f, "Son", 3));
    EXPECT_FALSE(Montre(f, "Son", 1));
    // Index 4 is the first one past a mosaic of four panes, and -1 lies before the table. No
    // expectation follows the call with -1, which has to do no more than return.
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
    // The handler is called directly, without waiting for the 1000 ms. It stops the timer and sets
    // the sound of pane VoieAgrandie by VueAgrandie: on while the pane is enlarged, off on the
    // next call, when it no longer is.
    f.Son->TimerSonTimer();
    EXPECT_FALSE(f.Son->TimerSon->isActive());
    EXPECT_EQ(TableVoies[1].SonActif, 1);
    Live().VueAgrandie = 0;
    f.Son->TimerSonTimer();
    EXPECT_EQ(TableVoies[1].SonActif, 0);
}

// The sound icon place of pane 1's title bar as the screen shows it, against that place drawn
// with the icon of one state alone (none: the bar's background), pixel by pixel.
class IconeSon : public SonLecteur_ {
protected:
    IconeSon() : f(Fenetre())
    {
        // The permission is set before AfficheIconesTitres, so that the icons reflect it, and the
        // window is shown because Place needs a visible title bar.
        TableVoies[0].SonAutorise = 1;
        f.resize(1280, 800);
        f.show();
        AfficheIconesTitres();
    }
    QImage Place()
    {
        // Pending events are handled first, so the grab shows the state after the last click. The
        // check is an EXPECT because ASSERT needs a function returning void; the empty image
        // returned on failure has another size, which Ecart turns into 256.
        QApplication::processEvents();
        auto* titre = f.ZoneVoies->findChild<QLabel*>("Titre1");
        const QWidget* son = Icone(f, "Son", 1);
        EXPECT_TRUE(titre && son && titre->isVisible());
        if (!titre || !son)
            return {};
        return titre->grab(son->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Seule(const char* racine)
    {
        auto* titre = f.ZoneVoies->findChild<QLabel*>("Titre1");
        QImage attendue(16, 16, QImage::Format_RGB32);
        attendue.fill(titre->palette().color(QPalette::Window));
        if (racine) {
            QPainter p(&attendue);
            p.drawPixmap(0, 0, ImageIconeTitre(racine));
        }
        return attendue;
    }
    // The largest difference of one colour channel between the two pictures.
    static int Ecart(const QImage& a, const QImage& b)
    {
        // 256 is one more than a channel can differ, so pictures of unequal size exceed the limit
        // of 2 set in Attend.
        if (a.size() != b.size())
            return 256;
        int ecart = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                ecart = std::max({ecart, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
        return ecart;
    }
    void Redimensionne() { f.findChild<QCheckBox*>("CaseAjuster")->click(); }
    void CliqueIcone(const char* racine)
    {
        QWidget* icone = Icone(f, racine, 1);
        ASSERT_TRUE(icone && icone->isVisible()) << racine;
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(4, 4), icone->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                          Qt::LeftButton, {});
        // On release the left button is named as the cause but is no longer among those held down,
        // hence NoButton. sendEvent delivers both events before it returns, so the new state can
        // be read at once.
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(4, 4), icone->mapToGlobal(QPointF(4, 4)),
                            Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(icone, &appui);
        QApplication::sendEvent(icone, &relache);
    }
    void Attend(const char* racine, uint8_t sonActif, const char* etape)
    {
        SCOPED_TRACE(etape);
        EXPECT_EQ(TableVoies[0].SonActif, sonActif);
        const QImage vue = Place();
        // Two limits with a wide gap: the expected picture may differ by 2 on a channel, while the
        // icon of the other state has to differ by more than 40 somewhere. With a null racine both
        // icons are compared, and both have to be absent.
        EXPECT_LE(Ecart(vue, Seule(racine)), 2) << "the place shows " << (racine ? racine : "no icon") << " alone";
        for (const char* autre : {"Son", "NoSon"})
            if (!racine || std::string_view(autre) != racine)
                EXPECT_GT(Ecart(vue, Seule(autre)), 40) << "not " << autre;
        EXPECT_EQ(Montre(f, "Son", 1) && Montre(f, "NoSon", 1), false);
    }

    TLecteurPrincipale& f;
};

TEST_F(IconeSon, OneStateAtATimeThroughSoundThePanesToggleAndAResize)
{
    QAbstractButton* toutSon = f.findChild<QAbstractButton*>("BoutonToutSon");
    ASSERT_TRUE(toutSon);
    Attend("NoSon", 0, "a camera with sound, muted");
    toutSon->click();
    Attend("Son", 1, "\"Son\" pressed");
    Redimensionne();
    Attend("Son", 1, "the panes sized anew: the sound stays on");
    CliqueIcone("Son");
    Attend("NoSon", 0, "the pane's own icon mutes it");
    Redimensionne();
    Attend("NoSon", 0, "sized anew while muted");
    CliqueIcone("NoSon");
    Attend("Son", 1, "the pane's own icon gives its sound back");
    toutSon->click();
    Attend("NoSon", 0, "\"Son\" released");
    TableVoies[0].SonAutorise = 0;
    AfficheIconesTitres();
    Attend(nullptr, 0, "a camera without sound shows no sound icon");
}

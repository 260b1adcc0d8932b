// The main window as a new user sees it on a 1280 x 800 screen, in live and in playback, with the
// look applied: no stray caption, no cut text, no misplaced control, readable texts, and a
// playback row that never widens the window past the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <array>
#include <functional>
#include <utility>

#include "controls/qj_panel.h"

#include "fenetre_lecteur_test.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/verif_ecran/contours.h"
#include "tests/support/verif_ecran/defauts_visibles.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/lecture/commandes_magneto.h"

namespace {

void Verifie(QWidget& f, const std::string& etat)
{
    // The layout settles over a few passes of posted events.
    for (int passe = 0; passe < 3; ++passe)
        QApplication::processEvents();
    auto defauts = zr8::test::DefautsVisibles(f);
    for (std::string& d : zr8::test::ContoursIndistincts(f))
        defauts.push_back(std::move(d));
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    EXPECT_TRUE(defauts.empty()) << etat << ": " << defauts.size() << " defects:\n" << tout;
}

class EcranVisible_ : public FenetreLecteurTest {
protected:
    static void SetUpTestSuite() { zr8::test::Ecran1280x800(); }
};

// The window as it opens (the roll-up panels rolled, as the end of the start-up leaves them),
// then with each panel unrolled in turn.
TEST_F(EcranVisible_, LiveAndPlaybackShowNoVisibleDefect)
{
    Cameras(4);
    for (bool live : {true, false}) {
        TLecteurPrincipale& f = Fenetre();
        InitModeLive(f, 1, true);
        if (!live)
            InitModeMagneto(f);
        ApplyLook(f);
        f.resize(1280, 800);
        f.show();
        const std::array<TQJPanel*, 3> panneaux = {f.PanelMosaiques, f.PanelApparence, f.PanelAudio};
        for (TQJPanel* p : panneaux) {
            p->SetAnimate(false);
            p->SetRollMode(rmRoll);
        }
        const std::string mode = live ? "live" : "playback";
        Verifie(f, mode + ", panels rolled");
        for (TQJPanel* p : panneaux) {
            p->SetRollMode(rmUnroll);
            QApplication::processEvents();
            Verifie(f, mode + ", " + p->Caption().toStdString() + " unrolled");
            p->SetRollMode(rmRoll);
        }
        fenetre.reset();
    }
}

// Every command a user may be granted: every button of the bar, the sort boxes and the joystick
// box shown.
void ToutAccorde(TLecteurPrincipale& f)
{
    for (TQJBouton* b : f.GroupeBoutons->findChildren<TQJBouton*>())
        b->show();
    for (QCheckBox* tri : f.CasesTriArbre)
        tri->show();
    f.cbFlagGestionJoystick->show();
}

// With every right granted and every panel unrolled the window still fits its 1280 x 800 screen,
// in live and in playback: the bar's buttons take their captions' width and the left column
// scrolls, with a scroll bar only while its panels do not fit.
TEST_F(EcranVisible_, EveryRightGrantedFitsTheScreen)
{
    Cameras(4);
    const QSize ecran = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_EQ(ecran, QSize(1280, 800));
    for (bool live : {true, false}) {
        const std::string mode = live ? "live" : "playback";
        TLecteurPrincipale& f = Fenetre();
        InitModeLive(f, 1, true);
        if (!live)
            InitModeMagneto(f);
        ToutAccorde(f);
        ApplyLook(f);
        f.showMaximized();
        const std::array<TQJPanel*, 3> panneaux = {f.PanelMosaiques, f.PanelApparence, f.PanelAudio};
        for (TQJPanel* p : panneaux) {
            p->SetAnimate(false);
            p->SetRollMode(rmRoll);
        }
        auto* colonne = f.findChild<QScrollArea*>("ColonneGauche");
        for (bool deroules : {false, true}) {
            for (TQJPanel* p : panneaux)
                p->SetRollMode(deroules ? rmUnroll : rmRoll);
            const std::string etat = mode + (deroules ? ", panels unrolled" : ", panels rolled");
            Verifie(f, etat);
            EXPECT_LE(f.minimumSizeHint().width(), ecran.width()) << etat;
            EXPECT_LE(f.minimumSizeHint().height(), ecran.height()) << etat;
            EXPECT_LE(f.frameGeometry().width(), ecran.width()) << etat;
            EXPECT_LE(f.frameGeometry().height(), ecran.height()) << etat;
            ASSERT_TRUE(colonne) << "the left column scrolls";
            EXPECT_EQ(colonne->verticalScrollBar()->isVisible(), deroules) << etat;
        }
        fenetre.reset();
    }
}

// In playback the band under the panes is as high as its tab buttons need, plus the look's extra
// playback height; the panes get the rest.
TEST_F(EcranVisible_, PlaybackBandTakesTheHeightItsButtonsNeed)
{
    Cameras(4);
    for (int extra : {0, 20}) {
        TLecteurPrincipale& f = Fenetre();
        ApplyLook(f);
        LookVisu().AugmentationBandeauMagneto = extra;
        InitModeLive(f, 1, true);
        InitModeMagneto(f);
        f.resize(1280, 800);
        f.show();
        QApplication::processEvents();
        int boutons = 0;
        for (QWidget* b : {static_cast<QWidget*>(f.BoutonAlarme), static_cast<QWidget*>(f.BoutonAffichage)}) {
            boutons += b->minimumHeight();
            EXPECT_GE(b->height(), b->fontMetrics().height()) << b->objectName().toStdString();
        }
        EXPECT_GE(f.GroupeAlarmes->height(), boutons + extra) << extra;
        EXPECT_LT(f.GroupeAlarmes->height(), boutons + extra + 24) << extra << ": no empty band";
        fenetre.reset();
    }
}

// A long camera caption ends before the "CPU" label: under the label and just left of it the bar
// looks as it does with no caption at all.
TEST_F(EcranVisible_, PaneCaptionEndsBeforeTheTitleLabels)
{
    TLecteurPrincipale& f = Fenetre();
    f.show();
    auto* titre = f.findChild<QLabel*>("Titre1");
    auto* cpu = f.findChild<QLabel*>("CPU1");
    ASSERT_TRUE(titre && cpu);
    titre->show();
    titre->resize(240, HauteurTitreVoie);
    QPalette barre = titre->palette();
    barre.setColor(QPalette::Window, QColor(0x00, 0x20, 0x50));
    barre.setColor(QPalette::WindowText, Qt::white);
    titre->setPalette(barre);
    cpu->move(titre->width() - 164, 1);
    cpu->show();
    auto rendu = [&](const QString& legende) {
        titre->setText(legende);
        return titre->grab().toImage();
    };
    const QImage avec = rendu("CAMERA PARKING NORD (9170 KB/s)");
    const QImage sans = rendu(QString());
    EXPECT_EQ(avec.copy(cpu->x() - 2, 0, titre->width() - cpu->x() + 2, titre->height()),
              sans.copy(cpu->x() - 2, 0, titre->width() - cpu->x() + 2, titre->height()));
    ASSERT_FALSE(avec.isNull());
    EXPECT_NE(avec, sans);
}

// The linked-data label ("PLQ", "LEO" …) and "CPU" keep a gap to the label at their right, as the
// look's font makes them wider than their room between the fixed places.
TEST_F(EcranVisible_, TitleLabelsDoNotTouch)
{
    TLecteurPrincipale& f = Fenetre();
    auto* titre = dynamic_cast<TTitreVoie*>(f.findChild<QLabel*>("Titre1"));
    ASSERT_TRUE(titre);
    titre->resize(320, HauteurTitreVoie);
    QFont large = titre->font();
    large.setPointSize(12);
    large.setBold(true);
    const std::pair<const char*, int> places[] = {{"P1", 110}, {"L1", 137}, {"CPU1", 164}};
    std::vector<QLabel*> libelles;
    for (const auto& [nom, distance] : places) {
        auto* l = titre->findChild<QLabel*>(nom);
        ASSERT_TRUE(l) << nom;
        l->setFont(large);
        if (std::string(nom) == "L1")
            l->setText("PLQ");
        l->adjustSize();
        l->move(titre->width() - distance, 1);
        libelles.push_back(l);
    }
    titre->EcarteLibelles();
    for (std::size_t i = 1; i < libelles.size(); ++i)
        EXPECT_LE(libelles[i]->x() + libelles[i]->width() + 3, libelles[i - 1]->x())
            << libelles[i]->text().toStdString() << " reaches " << libelles[i - 1]->text().toStdString();
    EXPECT_EQ(libelles[0]->x(), titre->width() - 110) << "\"P\" keeps its place";
}

} // namespace

namespace {

// Play, the speed, Pause and Stop with every right granted, with and without DirectX: the
// playback row, which then fills the screen's width, never widens the maximised window past the
// screen (Play and Stop take turns in it).
TEST_F(EcranVisible_, PlaybackControlsNeverWidenTheWindowPastTheScreen)
{
    Cameras(4);
    const QSize ecran = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (uint8_t directX : {0, 1}) {
        Visu().Mots.ModeDirectX = directX;
        TLecteurPrincipale& f = Fenetre();
        InitModeLive(f, 1, true);
        InitModeMagneto(f);
        ToutAccorde(f);
        ApplyLook(f);
        f.showMaximized();
        const auto clic = [](TQJBouton* b) { b->OnClick(b); };
        const std::pair<const char*, std::function<void()>> etapes[] = {
            {"Play", [&] { clic(f.BoutonPlay); }},
            {"x 16", [&] { f.Commandes->JaugeVitesse->setValue(20); }},
            {"Pause", [&] { clic(f.BoutonPause); }},
            {"Stop", [&] { clic(f.BoutonStop); }},
            {"Play again", [&] { clic(f.BoutonPlay); }},
            {"Stop again", [&] { clic(f.BoutonStop); }}};
        for (const auto& [etape, action] : etapes) {
            action();
            for (int passe = 0; passe < 3; ++passe)
                QApplication::processEvents();
            const std::string etat = std::string(etape) + (directX ? ", DirectX" : "");
            EXPECT_LE(f.frameGeometry().width(), ecran.width()) << etat;
            EXPECT_LE(f.frameGeometry().height(), ecran.height()) << etat;
        }
        EXPECT_EQ(f.Commandes->LabelEtatPlay->text(), "STOP");
        fenetre.reset();
    }
    Visu().Mots.ModeDirectX = 0;
}

} // namespace

// The main window as a new user sees it on a 1280 x 800 screen, in live and in playback, with the
// look applied: no stray caption, no cut text, no misplaced control, readable texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>

#include <array>

#include "controls/qj_panel.h"

#include "fenetre_lecteur_test.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/verif_ecran/defauts_visibles.h"
#include "viewer/shell/groupe_voie.h"
#include "viewer/shell/habillage_lecteur.h"
#include "viewer/shell/modes_lecteur.h"

namespace {

void Verifie(QWidget& f, const std::string& etat)
{
    // The layout settles over a few passes of posted events.
    for (int passe = 0; passe < 3; ++passe)
        QApplication::processEvents();
    const auto defauts = zr8::test::DefautsVisibles(f);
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

} // namespace

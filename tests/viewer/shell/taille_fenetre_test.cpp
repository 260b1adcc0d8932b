// The main window on a 1280 x 800 screen, in live and in playback (Qt's offscreen platform): it
// needs no more than the screen, the playback row shows pictures or captions with their hints,
// never a control's name, and its texts read on their backgrounds.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScreen>

#include "controls/canevas.h"
#include "controls/contraste.h"
#include "controls/qj_panel.h"
#include "controls/qjv_bouton.h"
#include "fenetre_lecteur_test.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/shell/modes_lecteur.h"

namespace {

class TailleFenetre_ : public FenetreLecteurTest {
protected:
    // The window in a mode, shown with its controls laid out.
    TLecteurPrincipale& EnMode(bool live)
    {
        TLecteurPrincipale& f = Fenetre();
        InitModeLive(f, 1, true);
        if (!live)
            InitModeMagneto(f);
        f.show();
        QApplication::processEvents();
        return f;
    }
};

TEST_F(TailleFenetre_, LiveAndPlaybackFitA1280x800Screen)
{
    for (bool live : {true, false}) {
        TLecteurPrincipale& f = EnMode(live);
        const QSize minimum = f.minimumSizeHint().expandedTo(f.minimumSize());
        EXPECT_LE(minimum.width(), 1280) << (live ? "live" : "playback");
        fenetre.reset();
    }
}

// Every caption of the live and playback buttons fits its button in the look's font.
TEST_F(TailleFenetre_, ButtonCaptionsFitTheirButtons)
{
    for (bool live : {true, false}) {
        TLecteurPrincipale& f = EnMode(live);
        ApplyLook(f);
        f.resize(1280, 800);
        QApplication::processEvents();
        for (TQJBouton* b : f.findChildren<TQJBouton*>()) {
            if (!b->isVisible() || b->Caption().isEmpty())
                continue;
            EXPECT_LE(zr8::largeurTexte(b->Font(), b->Caption()), b->width()) << b->objectName().toStdString();
        }
        fenetre.reset();
    }
}

TEST_F(TailleFenetre_, PlaybackButtonsShowAPictureOrACaptionWithTheirHint)
{
    TLecteurPrincipale& f = EnMode(false);
    for (TQJBouton* b : f.GroupeCmdMagneto->findChildren<TQJBouton*>()) {
        if (b->isHidden())
            continue;
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_NE(b->Caption(), b->objectName());
        EXPECT_TRUE(!b->Image().isNull() || !b->Caption().trimmed().isEmpty());
        if (!b->Image().isNull()) {
            EXPECT_FALSE(b->toolTip().isEmpty());
            EXPECT_TRUE(QRect(QPoint(), b->size()).contains(QRect(b->ImageLeft(), b->ImageTop(), b->Image().width(),
                                                                  b->Image().height())));
        }
    }
    EXPECT_EQ(f.BoutonSignetPlus->toolTip(), "Ajouter un signet");
    EXPECT_EQ(f.BoutonPhoto->toolTip(), "Photo");
}

} // namespace

namespace {

using Lisibilite_ = TailleFenetre_;

// With the default look and with a look whose text colour is dark, the roll-up captions and
// arrows and the marking boxes read on their backgrounds.
TEST_F(Lisibilite_, RollUpCaptionsArrowsAndMarkingBoxesRead)
{
    for (TColor police : {LookVisu().CouleurPolice, TColor(0x101010)}) {
        LookVisu().CouleurPolice = police;
        TLecteurPrincipale& f = EnMode(false);
        ApplyLook(f);
        for (const char* nom : {"PanelMosaiques", "PanelApparence", "PanelAudio"}) {
            auto* p = f.findChild<TQJPanel*>(nom);
            ASSERT_NE(p, nullptr) << nom;
            const QColor barre = zr8::versQColor(p->CaptionColorFrom());
            EXPECT_GE(zr8::contraste(zr8::versQColor(p->Font().Color), barre), zr8::ContrasteMinimal) << nom;
            EXPECT_GE(zr8::contraste(zr8::versQColor(p->ArrowColor()), barre), zr8::ContrasteMinimal) << nom;
        }
        for (QCheckBox* c : {f.FlagDessinerReperageBlanc, f.FlagDessinerReperageNoir}) {
            const QPalette& p = c->palette();
            EXPECT_GE(zr8::contraste(p.color(QPalette::WindowText), f.GroupeCmdMagneto->palette().color(QPalette::Window)),
                      zr8::ContrasteMinimal)
                << c->objectName().toStdString();
        }
        auto* titre = f.findChild<QLabel*>("Titre1");
        auto* ptz = f.findChild<QLabel*>("P1");
        ASSERT_TRUE(titre && ptz);
        EXPECT_GE(zr8::contraste(ptz->palette().color(QPalette::WindowText), titre->palette().color(QPalette::Window)),
                  zr8::ContrasteMinimal);
        fenetre.reset();
    }
}

} // namespace

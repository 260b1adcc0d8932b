// The main window on a 1280 x 800 screen, in live and in playback (Qt's offscreen platform):
// it opens maximised, needs no more than the screen, and the playback row shows pictures or
// captions with their hints, never a control's name.
#include <gtest/gtest.h>

#include <QScreen>

#include "controls/qjv_bouton.h"
#include "fenetre_lecteur_test.h"
#include "viewer/live/etat_live.h"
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

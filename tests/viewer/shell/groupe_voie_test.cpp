// The main window's 16 pane groups, found by their formatted names as the viewer's routines
// look them up.
#include <gtest/gtest.h>

#include <QMainWindow>

#include "support/gui_app.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/shell/controles_lecteur.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace {

// Slots count from 1 and the number ends each control's name, as in Panel3 or Titre3. The searches
// are nested, so a control with the right name under the wrong parent is not found.
TEST(GroupesVoies, EverySlotsControlsAreFoundByName)
{
    zr8::test::guiApp();
    QMainWindow fenetre;
    ControlesLecteur c{};
    CreeControlesLecteur(fenetre, c);
    auto* panelImage = fenetre.findChild<QWidget*>("PanelImage");
    ASSERT_EQ(panelImage, c.ZoneVoies);
    for (int s = 1; s <= NombreVoiesEcran; ++s) {
        SCOPED_TRACE(s);
        const auto nom = [s](const char* racine) { return QString("%1%2").arg(racine).arg(s); };
        auto* panel = panelImage->findChild<QScrollArea*>(nom("Panel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        auto* titre = panel->findChild<QLabel*>(nom("Titre"));
        ASSERT_NE(titre, nullptr);
        EXPECT_EQ(titre->height(), HauteurTitreVoie);
        auto* image = panel->findChild<TImageVoie*>(nom("Image"));
        ASSERT_NE(image, nullptr);
        auto* directX = panel->findChild<TQJDirectX2*>(QString("QJDirectXH264_%1").arg(s));
        ASSERT_NE(directX, nullptr);
        EXPECT_TRUE(directX->isHidden());
        // Exactly one match is required: with two labels of the same name, a lookup by name could
        // return the wrong one.
        for (const char* racine : {"Rec", "NoRec", "Alarme", "NoAlarme", "Son", "NoSon", "Photo", "Zoom", "P", "L",
                                   "CPU"})
            EXPECT_EQ(titre->findChildren<QLabel*>(nom(racine)).size(), 1) << racine;
        // A label shown by the pane's state must be seen: it carries its caption.
        for (const char* etiquette : {"P", "L", "CPU"})
            EXPECT_EQ(titre->findChild<QLabel*>(nom(etiquette))->text(), QString(etiquette)) << etiquette;
    }
    // Counts the groups as a whole, so a spare group beyond the numbered ones is noticed too.
    EXPECT_EQ(panelImage->findChildren<TGroupeVoie*>().size(), NombreVoiesEcran);
}

TEST(GroupesVoies, ThePicturePaintsStretchedOrAtItsSize)
{
    zr8::test::guiApp();
    TImageVoie image;
    image.resize(40, 20);
    QImage rouge(10, 10, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    image.SetPicture(rouge);
    // The picture is 10 by 10 in a widget of 40 by 20, so (35,15) is red only if the picture is
    // stretched; at its own size that point shows the black background.
    EXPECT_EQ(image.grab().toImage().pixelColor(35, 15), QColor(Qt::red));
    image.Stretch = false;
    EXPECT_EQ(image.grab().toImage().pixelColor(35, 15), QColor(Qt::black));
    image.AutoSize = true;
    // Set again after AutoSize is turned on, because it is the setting of a picture that fits the
    // widget to it.
    image.SetPicture(rouge);
    EXPECT_EQ(image.size(), QSize(10, 10));
}

} // namespace

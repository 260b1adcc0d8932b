// The thumbnail window on Qt's offscreen platform: its start, the picture or "Pas de vignette",
// the refresh pace on a fake clock, and the drop broadcast on a real bus.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QWindow>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/bus/bus.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "support/gui_app.h"
#include "support/souris.h"
#include "support/temp_folder.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/vignette.h"
#include "viewer/panes/vignette_partagee.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {

std::vector<uint8_t> Bmp(QColor couleur)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return {octets.begin(), octets.end()};
}

class Vignette_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        zr8::test::guiApp();
        CreeSemaphores();
        options.folder = dossier.path() / "bus";
        bus.emplace(std::span<const zr8::bus::FallbackId>{}, options);
        Visu().Messages = EnregistreMessages(*bus);
        Vignette() = {};
        Live().VignetteActive = 0;
        remise.Alloue();
        Remet();
    }
    void TearDown() override
    {
        remise.Libere();
        FermeSemaphores();
    }
    uint32_t Id(MessageZr8 m) const { return Visu().Messages[m]; }
    // A picture waits for the thumbnail in its pane's hand-off, as the decode thread leaves one.
    void Remet() { remise.Remet(remise.Libre(), 1); }
    // The thumbnail dropped the waiting picture since the last look; a new one then waits.
    bool Rafraichie()
    {
        const bool oui = !remise.ImageVisuPrete();
        Remet();
        return oui;
    }

    zr8::test::TempFolder dossier;
    zr8::bus::Options options;
    std::optional<zr8::bus::Bus> bus;
    zr8::test::FakeClock horloge;
    TamponsRemise& remise = TableVoies[VoieApercu].Remise;
};

TEST_F(Vignette_, CreatedShownThenHiddenTenMillisecondsLater)
{
    TVignette v(&*bus, &horloge);
    EXPECT_EQ(v.windowTitle(), "Vignette");
    EXPECT_TRUE(v.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(v.windowFlags() & Qt::WindowStaysOnTopHint) << "never above other programs' windows";
    v.show();
    v.FormCreate();
    EXPECT_EQ(v.size(), QSize(120, 90));
    EXPECT_EQ(Live().VignetteActive, 1);
    EXPECT_TRUE(zr8::test::attend([&] { return !v.isVisible(); }));
    EXPECT_EQ(Live().VignetteActive, 0);
}

// Given the main window, the thumbnail is a tool window that the window manager keeps with it
// (above it, not above every program's).
TEST_F(Vignette_, AToolWindowThatGoesWithItsMainWindow)
{
    QWidget principale;
    principale.resize(400, 300);
    principale.show();
    auto* v = new TVignette(&*bus, &horloge, &principale);
    EXPECT_TRUE(v->isWindow());
    EXPECT_EQ(v->windowType(), Qt::Tool);
    EXPECT_FALSE(v->windowFlags() & Qt::WindowStaysOnTopHint);
    v->show();
    ASSERT_TRUE(v->windowHandle());
    EXPECT_EQ(v->windowHandle()->transientParent(), principale.windowHandle());
}

TEST_F(Vignette_, PictureOrNoThumbnailText)
{
    TVignette v(&*bus, &horloge);
    v.FormCreate();
    Vignette().VignetteGauche = 40;
    Vignette().VignetteHaut = 50;
    v.AfficheVignette();
    EXPECT_TRUE(v.LabelPasImage->isVisibleTo(&v));
    EXPECT_FALSE(v.Image1->isVisibleTo(&v));
    EXPECT_EQ(v.LabelPasImage->text(), "Pas de vignette");
    EXPECT_EQ(v.pos(), QPoint(40, 50));
    EXPECT_TRUE(Rafraichie());

    Vignette().ImageVignette = Bmp(Qt::red);
    v.AfficheVignette();
    EXPECT_FALSE(v.LabelPasImage->isVisibleTo(&v));
    ASSERT_TRUE(v.Image1->isVisibleTo(&v));
    EXPECT_EQ(v.Image1->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    v.show();
    QApplication::processEvents();
    EXPECT_EQ(v.size(), QSize(120, 90)) << "a larger picture is scaled into the window";

    Vignette().ImageVignette = {'B', 'M', 0, 1, 2}; // a broken picture leaves the last one
    v.AfficheVignette();
    EXPECT_EQ(v.Image1->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(Rafraichie());
}

TEST_F(Vignette_, NewPictureMessagesRefreshAtMostFiveTimesASecondAndNotWhileDragging)
{
    TVignette v(&*bus, &horloge);
    int rafraichissements = 0;
    for (int i = 0; i < 20; ++i) {
        v.ApplicationEvents1Message(Id(MessageZr8::NEW_VIGNETTE), 0, 0);
        rafraichissements += Rafraichie();
        horloge.advance(50);
    }
    EXPECT_EQ(rafraichissements, 5);
    v.GlisserVignette = 1;
    for (int i = 0; i < 10; ++i) {
        v.ApplicationEvents1Message(Id(MessageZr8::NEW_VIGNETTE), 1, 0);
        EXPECT_FALSE(Rafraichie());
        horloge.advance(250);
    }
    EXPECT_EQ(Vignette().VignetteFichier, 1);
}

TEST_F(Vignette_, EndMessageHidesTheWindow)
{
    TVignette v(&*bus, &horloge);
    v.show();
    Live().VignetteActive = 1;
    v.ApplicationEvents1Message(Id(MessageZr8::FIN_DE_VIGNETTE), 0, 0);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(Live().VignetteActive, 0);
}

// Held at (10, 10) and dragged by 20, 30 from (100, 200), then by 5, 5 more and released: the
// drop names the pointer at the release, not the window's centre.
TEST_F(Vignette_, DropBroadcastsThePointerAtTheRelease)
{
    zr8::bus::Bus ecoute({}, options);
    const auto lache = ecoute.registerName("QuelvoZr8WM_LACHE_VIGNETTE");
    ASSERT_TRUE(ecoute.openEndpoint());
    TVignette v(&*bus, &horloge);
    v.setGeometry(100, 200, 120, 90);
    ASSERT_TRUE(zr8::test::montre(v));
    Live().VignetteActive = 1;
    zr8::test::appuie(*v.Image1, {10, 10});
    EXPECT_EQ(v.GlisserVignette, 1);
    zr8::test::survole(*v.Image1, {30, 40});
    EXPECT_EQ(v.pos(), QPoint(120, 230));
    // The window followed the mouse: the pointer is over the point it was pressed on.
    const QPoint pointeur = v.Image1->mapToGlobal(QPoint(15, 15));
    zr8::test::relache(*v.Image1, {15, 15});
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(Live().VignetteActive, 0);
    EXPECT_EQ(v.GlisserVignette, 0);
    std::optional<zr8::bus::Message> recu;
    for (int i = 0; i < 1000 && !(recu = ecoute.take()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(recu);
    EXPECT_EQ(recu->id, lache);
    EXPECT_EQ(recu->wParam, static_cast<uint32_t>(pointeur.x()));
    EXPECT_EQ(recu->lParam, static_cast<uint32_t>(pointeur.y()));
}

} // namespace

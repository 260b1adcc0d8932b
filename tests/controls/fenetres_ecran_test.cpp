// Dialogs and floating windows show whole: at least as large as their content asks and inside
// the screen (Qt's offscreen platform, one 800 x 800 screen).
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

#include "controls/fenetres_ecran.h"
#include "tests/support/gui_app.h"

namespace {

class FenetresEcran : public ::testing::Test {
protected:
    void SetUp() override
    {
        zr8::test::guiApp();
        zr8::GardeFenetresDansEcran();
        ecran = QGuiApplication::primaryScreen()->availableGeometry();
    }

    // A dialog whose content asks for `contenu` pixels, given `place` before it shows.
    static std::unique_ptr<QDialog> Dialogue(QSize contenu, QRect place)
    {
        auto d = std::make_unique<QDialog>();
        auto* l = new QLabel(d.get());
        l->setMinimumSize(contenu);
        (new QVBoxLayout(d.get()))->addWidget(l);
        d->setGeometry(place);
        return d;
    }

    QRect ecran;
};

TEST_F(FenetresEcran, ADialogGrowsToItsContentAndMovesInsideTheScreen)
{
    const struct {
        QSize contenu;
        QRect place;
        bool gardee;
    } cas[] = {
        {{300, 200}, {50, 50, 100, 80}, true},     // too small: grows, stays where it is
        {{300, 200}, {700, -40, 320, 220}, false}, // past the right and top edges: moved in
        {{100, 100}, {-30, 600, 150, 300}, false}, // past the left and bottom edges
    };
    for (const auto& c : cas) {
        auto d = Dialogue(c.contenu, c.place);
        d->show();
        const QRect g = d->geometry();
        SCOPED_TRACE(std::to_string(c.place.x()) + "," + std::to_string(c.place.y()));
        EXPECT_GE(g.width(), d->sizeHint().width());
        EXPECT_GE(g.height(), d->sizeHint().height());
        EXPECT_TRUE(ecran.contains(d->frameGeometry())) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        if (c.gardee)
            EXPECT_EQ(g.topLeft(), c.place.topLeft()) << "a place on the screen is kept";
    }
}

// A frameless window (a skinned box) places itself: it is left as it is, past the edge too.
TEST_F(FenetresEcran, AFramelessWindowIsLeftAsItIsPlaced)
{
    QLabel sansCadre(QStringLiteral("Une ligne assez longue pour sortir par le bord droit"), nullptr,
                     Qt::Tool | Qt::FramelessWindowHint);
    sansCadre.setGeometry(700, 10, 50, 20);
    sansCadre.show();
    EXPECT_EQ(sansCadre.geometry(), QRect(700, 10, 50, 20));
}

} // namespace

// Every page of the settings program on the demo in its window as a desktop shows it: on a
// 1280 × 800 screen under a window manager (openbox on Xvfb), the window maximised inside its
// frame, each page shows every control whole, without scrolling, and passes the screen check.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "pages_verifiees.h"
#include "support/parcours/ecran_virtuel.h"
#include "tests/support/programme_demo.h"

namespace {

std::string texte(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

} // namespace

TEST(EcranCadre, EveryPageFitsTheMaximisedWindowInsideItsFrame)
{
    zr8::test::EcranVirtuel ecran;
    ASSERT_TRUE(ecran.Pret()) << "Xvfb and openbox";
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    bool encadree = false;
    QRect cadre, fenetre, zone;
    PagesVerifiees verifiees;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        // The window manager maximises the window in the screen's work area, its title bar in it.
        zone = QGuiApplication::primaryScreen()->availableGeometry();
        encadree = QTest::qWaitFor(
            [&] { return f.isMaximized() && f.frameGeometry() == zone && f.geometry() != f.frameGeometry(); }, 30000);
        cadre = f.frameGeometry();
        fenetre = f.geometry();
        if (encadree)
            verifiees = VerifiePages(f, true);
    }));
    ASSERT_TRUE(encadree) << "frame " << texte(cadre) << ", window " << texte(fenetre) << ", work area " << texte(zone);
    EXPECT_GT(verifiees.pages, 20u);
    EXPECT_TRUE(verifiees.defauts.empty()) << "window " << texte(fenetre) << ", " << verifiees.defauts.size()
                                           << " defects:\n" << Liste(verifiees.defauts);
}

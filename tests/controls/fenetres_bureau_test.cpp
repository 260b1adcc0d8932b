// Under a window manager (openbox on a virtual 1280 x 800 display, as a desktop has), a dialog or
// tool window whose client area is placed at or past the screen's edges opens with its whole
// frame, title bar included, on the screen.
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/fenetres_ecran.h"
#include "support/parcours/ecran_virtuel.h"

namespace {

std::string Texte(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

// A dialog that puts itself at a stored place as it shows, as the skinned dialogs do.
class DialoguePlace : public QDialog {
public:
    DialoguePlace(QRect place, Qt::WindowFlags type) : QDialog(nullptr, type), place_(place) { resize(place.size()); }

protected:
    void showEvent(QShowEvent* e) override
    {
        move(place_.topLeft());
        QDialog::showEvent(e);
    }

private:
    QRect place_;
};

TEST(FenetresBureau, TheFrameOfADialogPlacedAtTheEdgesLiesOnTheScreen)
{
    zr8::test::EcranVirtuel ecran;
    ASSERT_TRUE(ecran.Pret()) << "Xvfb and openbox";
    int argc = 1;
    char nom[] = "zr8-test";
    char* argv[] = {nom, nullptr};
    QApplication application(argc, argv);
    zr8::GardeFenetresDansEcran();
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect places[] = {
        {300, 0, 400, 200},    // at the top: the title bar would be above the screen
        {1000, 700, 400, 200}, // past the right and bottom edges
        zone,                  // the whole area: with its frame it cannot fit as it is
    };
    // Dialogs, and tool windows, which the window manager leaves where they ask to be.
    for (const Qt::WindowFlags type : {Qt::WindowFlags(Qt::Dialog), Qt::WindowFlags(Qt::Tool)}) {
        for (const QRect& place : places) {
            SCOPED_TRACE(Texte(place) + (type == Qt::Tool ? " tool window" : " dialog"));
            DialoguePlace d(place, type);
            d.show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.frameGeometry() != d.geometry(); }, 5000)) << "framed";
            EXPECT_TRUE(QTest::qWaitFor([&] { return zone.contains(d.frameGeometry()); }, 5000))
                << "frame " << Texte(d.frameGeometry()) << " in " << Texte(zone);
        }
    }
}

} // namespace

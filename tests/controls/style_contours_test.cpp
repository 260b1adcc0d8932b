// With the application's style, the unticked indicators of a check box, a radio button and a
// list's check box stand out by 3:1 from a dark look, a light page and a navy band, as the screen
// check measures them (without it, the dark look's are under 1.2:1: see the screen check's tests).
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "controls/style_contours.h"
#include "tests/support/gui_app.h"
#include "tests/support/verif_ecran/contours.h"
#include "tests/support/verif_ecran/contraste.h"
#include "tests/support/verif_ecran/defauts_visibles.h"

namespace {

void Colore(QWidget& w, const QColor& fond)
{
    const QColor texte = zr8::test::RapportContraste(fond, Qt::white) >= 4.5 ? Qt::white : Qt::black;
    QPalette p = w.palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Text, texte);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

TEST(StyleContours, UntickedIndicatorsStandOutOnDarkAndLightBackgrounds)
{
    zr8::test::guiApp();
    zr8::InstalleStyleContours();
    for (const char* fond : {"#333333", "#f0f0f0", "#002448", "#ffffff"}) {
        SCOPED_TRACE(fond);
        QWidget fenetre;
        fenetre.resize(400, 300);
        Colore(fenetre, QColor(fond));
        (new QCheckBox("Gestion du Joystick", &fenetre))->setGeometry(10, 10, 200, 24);
        (new QRadioButton("Normale", &fenetre))->setGeometry(10, 40, 200, 24);
        auto* liste = new QListWidget(&fenetre);
        liste->setGeometry(10, 70, 300, 100);
        for (Qt::CheckState coche : {Qt::Checked, Qt::Unchecked}) {
            auto* ligne = new QListWidgetItem("CAM1 14/12/2026 10:31:04", liste);
            ligne->setFlags(ligne->flags() | Qt::ItemIsUserCheckable);
            ligne->setCheckState(coche);
        }
        fenetre.show();
        std::string tout;
        for (const std::string& d : zr8::test::ContoursIndistincts(fenetre))
            tout += d + "\n";
        EXPECT_TRUE(tout.empty()) << tout;
    }
}

} // namespace

// The default selection blue leaves white text at 3.7:1: a progress bar's text over its bar, as the
// screen check measures it, reads at 4.5:1 with the application's style.
TEST(StyleContours, TextOnTheSelectionColourReads)
{
    zr8::test::guiApp();
    zr8::InstalleStyleContours();
    QWidget fenetre;
    fenetre.resize(400, 100);
    auto* jauge = new QProgressBar(&fenetre);
    jauge->setGeometry(10, 10, 300, 24);
    jauge->setRange(0, 10);
    jauge->setValue(5);
    fenetre.show();
    std::string tout;
    for (const std::string& d : zr8::test::DefautsEcran(fenetre))
        tout += d + "\n";
    EXPECT_TRUE(tout.empty()) << tout;
    const QPalette p = QApplication::palette();
    EXPECT_GE(zr8::test::RapportContraste(p.color(QPalette::Highlight), p.color(QPalette::HighlightedText)), 4.5);
}

// The check finds each kind of defect on a small window made for it, and nothing on a sound one.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <functional>
#include <gtest/gtest.h>

#include "controls/defilement_prevu.h"
#include "controls/qjv_bouton.h"
#include "tests/support/gui_app.h"
#include "tests/support/verif_ecran/contours.h"
#include "tests/support/verif_ecran/contraste.h"
#include "tests/support/verif_ecran/defauts_visibles.h"

namespace {

using zr8::test::DefautsVisibles;

// One case: `garnit` fills an empty window before it is shown, and `attendu` is looked for in the
// first defect returned.
struct Cas {
    const char* nom;
    std::function<void(QWidget&)> garnit;
    const char* attendu; // a part of the one line expected; nullptr: no defect
};

// The parent owns the label. The default object name differs from the captions used here, so that
// only the case giving "LabelPort" as both text and name shows an object name on screen.
QLabel* label(QWidget& parent, const QString& texte, QRect place, const char* nom = "LabelInfo")
{
    auto* l = new QLabel(texte, &parent);
    l->setObjectName(nom);
    l->setGeometry(place);
    return l;
}

std::string tout(const std::vector<std::string>& lignes)
{
    std::string s;
    for (const auto& l : lignes)
        s += l + "\n";
    return s;
}

// A gradient button of the band's own colour, outlined in `bord`, on a navy band.
void BoutonSurBandeau(QWidget& w, TColor bord)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, QColor("#002448"));
    w.setPalette(p);
    w.setAutoFillBackground(true);
    auto* b = new TQJBouton(&w);
    b->SetCaption("Magnéto");
    b->setGeometry(10, 10, 120, 30);
    // TColor holds red in its lowest byte: 0x482400 is blue 48, green 24, red 00, thus the band's
    // #002448. Both ends of the gradient take it, so that only the outline can set the button
    // apart.
    b->SetColorFrom(0x482400);
    b->SetColorTo(0x482400);
    // With 0x482400 the outline vanishes into the band; 0xD77800 is #0078D7, about 3.5:1 against
    // #002448 and so above the 3:1 looked for.
    b->SetBorderColor(bord);
}

// Each case on a window of its own: the check finds the expected defect first, or none.
void Essaie(const std::vector<Cas>& cas, std::vector<std::string> (*verifie)(const QWidget&))
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new window per case: the end of the iteration deletes it with its children, so the
        // bare `new` in the cases needs no delete.
        QWidget fenetre;
        fenetre.setObjectName("Fenetre");
        fenetre.resize(400, 300);
        // Filling comes before show(): children present then are shown with the window, while
        // children added later would stay hidden and hidden widgets are not looked at.
        c.garnit(fenetre);
        fenetre.show();
        const auto defauts = verifie(fenetre);
        if (!c.attendu) {
            EXPECT_TRUE(defauts.empty()) << tout(defauts);
            continue;
        }
        // defauts[0] is read below, so an empty list has to stop here; ASSERT leaves the whole
        // function and the cases after this one are not run.
        ASSERT_GE(defauts.size(), 1u);
        EXPECT_NE(defauts[0].find(c.attendu), std::string::npos) << tout(defauts);
    }
}

} // namespace

TEST(VerifEcran, FindsEachDefectOnceAndNothingOnASoundWindow)
{
    zr8::test::guiApp();
    const std::vector<Cas> cas = {
        {"sound", [](QWidget& w) {
             label(w, "Port RTSP", {10, 10, 200, 24});
             (new QPushButton("Ok", &w))->setGeometry(10, 40, 90, 28);
             auto* liste = new QListWidget(&w);
             liste->setGeometry(10, 80, 200, 100);
             liste->addItems({"Voie 001", "Voie 002"});
         }, nullptr},
        {"object name", [](QWidget& w) { label(w, "LabelPort", {10, 10, 200, 24}, "LabelPort"); }, "object name"},
        {"designer text", [](QWidget& w) { label(w, "TextLabel", {10, 10, 200, 24}); }, "placeholder \"TextLabel\""},
        {"numbered builder text", [](QWidget& w) { label(w, "Label12", {10, 10, 200, 24}); }, "placeholder \"Label12\""},
        {"real captions that look like builder words", [](QWidget& w) {
             // A builder word joined to a number, as "Label12" above, is a placeholder; with a
             // space before the number, or with no number, it is a caption.
             label(w, "Texte 12", {10, 10, 120, 24});
             label(w, "Label", {10, 40, 120, 24});
             label(w, "Bouton", {10, 70, 120, 24});
         }, nullptr},
        {"stray star", [](QWidget& w) { label(w, "*", {10, 10, 20, 24}); }, "placeholder \"*\""},
        {"list item", [](QWidget& w) {
             // The rows are items, not widgets, so their texts have to be read from the list; the
             // sound first row must not hide the second.
             auto* liste = new QListWidget(&w);
             liste->setGeometry(10, 10, 200, 100);
             liste->addItems({"Voie 001", "PushButton1"});
         }, "placeholder \"PushButton1\""},
        {"cut label", [](QWidget& w) { label(w, "Détection de mouvement", {10, 10, 40, 24}); }, "cut ("},
        {"cut check box", [](QWidget& w) {
             (new QCheckBox("Enregistrement permanent", &w))->setGeometry(10, 10, 60, 24);
         }, "cut ("},
        {"cut combo", [](QWidget& w) {
             auto* c = new QComboBox(&w);
             c->addItem("à l'ouverture du contact");
             c->setGeometry(10, 10, 70, 24);
         }, "cut ("},
        {"outside", [](QWidget& w) { (new QPushButton("Suppr.", &w))->setGeometry(350, 10, 90, 28); }, "outside its parent"},
        {"outside the window", [](QWidget& w) {
             // The panel is wider than the window: the button ends at 350 + 90 = 440, inside its
             // 600 px parent but past the window's 400. Comparing with the direct parent alone
             // would miss it.
             auto* panneau = new QWidget(&w);
             panneau->setGeometry(0, 0, 600, 300);
             (new QPushButton("Suppr.", panneau))->setGeometry(350, 10, 90, 28);
         }, "outside its window (350,10 90x28 in 400x300)"},
        {"group box cut at the bottom", [](QWidget& w) {
             auto* groupe = new QGroupBox("Résultats", &w);
             // The bottom lies at 10 + 320 = 330, 30 px below the window's 300; the right edge at
             // 390 still fits in 400.
             groupe->setGeometry(10, 10, 380, 320);
         }, "'QGroupBox' in 'Fenetre': outside its parent (10,10 380x320 in 400x300)"},
        {"group box holding its controls", [](QWidget& w) {
             auto* groupe = new QGroupBox("Résultats", &w);
             // Here the bottom is at 10 + 280 = 290, within 300. The button inside the group and
             // the plain widget sharing its area must not count as overlaps.
             groupe->setGeometry(10, 10, 380, 280);
             (new QPushButton("Imprimer", groupe))->setGeometry(10, 30, 120, 28);
             (new QWidget(&w))->setGeometry(0, 0, 400, 300); // an untitled frame under it
         }, nullptr},
        {"overlap", [](QWidget& w) {
             (new QPushButton("Oui", &w))->setGeometry(10, 10, 90, 28);
             (new QPushButton("Non", &w))->setGeometry(60, 20, 90, 28);
         }, "overlaps"},
        {"contrast", [](QWidget& w) {
             QLabel* l = label(w, "25 im./sec", {10, 10, 200, 24});
             // A child label paints no background by default; filled, it puts black behind the
             // blue text. Blue has luminance 0.0722, hence (0.0722 + 0.05) / 0.05 = 2.44.
             l->setAutoFillBackground(true);
             QPalette p = l->palette();
             p.setColor(QPalette::Window, Qt::black);
             p.setColor(QPalette::WindowText, Qt::blue);
             l->setPalette(p);
         }, "contrast 2.44:1"},
        {"disabled text is exempt from contrast", [](QWidget& w) {
             QLabel* l = label(w, "25 im./sec", {10, 10, 200, 24});
             l->setAutoFillBackground(true);
             QPalette p = l->palette();
             p.setColor(QPalette::Window, Qt::white);
             // setColor without a group sets the disabled colours too, so the disabled label keeps
             // this grey, about 1.8:1 on white: less than the 2.44 reported above.
             p.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
             l->setPalette(p);
             l->setEnabled(false);
         }, nullptr},
        {"scroll", [](QWidget& w) {
             auto* zone = new QScrollArea(&w);
             zone->setGeometry(0, 0, 400, 200);
             // No parent is given because setWidget takes ownership. A scroll area keeps its
             // widget's size by default, so 600 px stay 600 in an area of 400.
             auto* page = new QWidget;
             page->resize(600, 300);
             zone->setWidget(page);
         }, "scrolls sideways"},
    };
    Essaie(cas, DefautsVisibles);
}

TEST(VerifEcran, ContrastFollowsTheRelativeLuminanceFormula)
{
    using zr8::test::RapportContraste;
    EXPECT_NEAR(RapportContraste(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(RapportContraste(Qt::white, Qt::white), 1.0, 1e-9);
    // The lighter colour comes first here and second in the black and white pair: the order of the
    // arguments does not matter.
    EXPECT_NEAR(RapportContraste(Qt::blue, Qt::black), 2.44, 0.01);
    EXPECT_NEAR(RapportContraste(QColor("#767676"), Qt::white), 4.54, 0.01);
}

TEST(VerifEcran, HiddenWidgetsAreNotLookedAt)
{
    zr8::test::guiApp();
    QWidget fenetre;
    fenetre.resize(400, 300);
    // An explicit hide() outlasts the window's show(). Visible, this same text is a placeholder
    // defect, so an empty result proves that the label was skipped.
    label(fenetre, "TextLabel", {10, 10, 200, 24})->hide();
    fenetre.show();
    EXPECT_TRUE(DefautsVisibles(fenetre).empty());
}

TEST(VerifEcran, AScrollAreaNotMeantToScrollMustHoldItsContent)
{
    zr8::test::guiApp();
    QWidget fenetre;
    fenetre.resize(400, 300);
    auto* zone = new QScrollArea(&fenetre);
    zone->setObjectName("DefilementContenu");
    zone->setGeometry(0, 0, 400, 200);
    auto* page = new QWidget;
    page->resize(380, 500);
    // The label ends at 460 + 24 = 484, far below the 200 px area, and is the page's only child:
    // the message must name it as the lowest part.
    label(*page, "Port RTSP", {10, 460, 200, 24}, "LabelRtspPort");
    zone->setWidget(page);
    fenetre.show();
    const auto defauts = zr8::test::DefilementsImprevus(fenetre);
    ASSERT_EQ(defauts.size(), 1u) << tout(defauts);
    EXPECT_NE(defauts[0].find("'DefilementContenu'"), std::string::npos) << defauts[0];
    EXPECT_NE(defauts[0].find("lowest part QLabel 'LabelRtspPort'"), std::string::npos) << defauts[0];

    // A list of rows longer than any screen is meant to scroll.
    zone->setProperty(kDefilementPrevu, true);
    EXPECT_TRUE(zr8::test::DefilementsImprevus(fenetre).empty());

    // Content that fits shows no scroll bar and no defect.
    zone->setProperty(kDefilementPrevu, false);
    // The property is cleared first, or the exemption would explain the silence; 150 px now fit in
    // the 200 px area.
    page->resize(380, 150);
    EXPECT_TRUE(zr8::test::DefilementsImprevus(fenetre).empty());
}

// An unchecked check box or radio button whose painted indicator melts into a dark background,
// and a menu bar whose captions do not read on it, are each found; a readable menu bar and the
// check box on the default palette with a readable outline are not.
TEST(VerifEcran, IndicatorOutlinesAndMenuCaptionsStandOut)
{
    zr8::test::guiApp();
    const auto sombre = [](QWidget& w, const QColor& texte) {
        QPalette p = w.palette();
        p.setColor(QPalette::Window, QColor("#333333"));
        // Base gets the window's dark colour as well, so that the inside of an indicator or a list
        // is no lighter than what surrounds it.
        p.setColor(QPalette::Base, QColor("#333333"));
        p.setColor(QPalette::WindowText, texte);
        p.setColor(QPalette::ButtonText, texte);
        w.setPalette(p);
        w.setAutoFillBackground(true);
    };
    const std::vector<Cas> cas = {
        {"dark check box", [&](QWidget& w) {
             sombre(w, Qt::white);
             (new QCheckBox("Gestion du Joystick", &w))->setGeometry(10, 10, 200, 24);
         }, "indicator outline has contrast"},
        {"dark radio", [&](QWidget& w) {
             sombre(w, Qt::white);
             (new QRadioButton("Normale", &w))->setGeometry(10, 10, 200, 24);
         }, "indicator outline has contrast"},
        {"dark menu", [&](QWidget& w) {
             auto* barre = new QMenuBar(&w);
             barre->addMenu("Visualisation");
             // The palette goes to the bar itself, not to the window. #0b0b0b on #333333 gives
             // (0.0331 + 0.05) / (0.0034 + 0.05), about 1.56; white on it passes.
             sombre(*barre, QColor("#0b0b0b"));
         }, "menu text #0b0b0b on #333333 has contrast 1.56:1"},
        {"readable menu", [&](QWidget& w) {
             auto* barre = new QMenuBar(&w);
             barre->addMenu("Visualisation");
             sombre(*barre, Qt::white);
         }, nullptr},
        {"button on its band", [&](QWidget& w) { BoutonSurBandeau(w, 0x482400); }, "button outline stands out by 3:1 on #002448 along only 0%"},
        {"outlined button", [&](QWidget& w) { BoutonSurBandeau(w, 0xD77800); }, nullptr},
        {"dark list's unticked box", [&](QWidget& w) {
             sombre(w, Qt::white);
             auto* liste = new QListWidget(&w);
             liste->setGeometry(10, 10, 200, 100);
             for (const char* texte : {"CAM1", "CAM2"}) {
                 auto* ligne = new QListWidgetItem(texte, liste);
                 // The std::string makes this a comparison of characters, not of pointers. CAM1 is
                 // ticked and CAM2 is not, so the defect names row 2, counted from 1.
                 ligne->setCheckState(texte == std::string("CAM1") ? Qt::Checked : Qt::Unchecked);
             }
         }, "'QListWidget' in 'Fenetre': unticked box of row 2 has contrast"},
        {"checked on light", [](QWidget& w) {
             auto* c = new QCheckBox("Enregistrement", &w);
             c->setGeometry(10, 10, 200, 24);
             c->setChecked(true);
         }, nullptr},
    };
    Essaie(cas, zr8::test::ContoursIndistincts);
}

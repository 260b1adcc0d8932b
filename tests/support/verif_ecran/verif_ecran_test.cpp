// The check finds each kind of defect on a small window made for it, and nothing on a sound one.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <functional>
#include <gtest/gtest.h>

#include "controls/defilement_prevu.h"
#include "tests/support/gui_app.h"
#include "tests/support/verif_ecran/contraste.h"
#include "tests/support/verif_ecran/defauts_visibles.h"

namespace {

using zr8::test::DefautsVisibles;

struct Cas {
    const char* nom;
    std::function<void(QWidget&)> garnit;
    const char* attendu; // a part of the one line expected; nullptr: no defect
};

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
        {"numbered text", [](QWidget& w) { label(w, "Texte 12", {10, 10, 200, 24}); }, "placeholder \"Texte 12\""},
        {"stray star", [](QWidget& w) { label(w, "*", {10, 10, 20, 24}); }, "placeholder \"*\""},
        {"list item", [](QWidget& w) {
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
        {"overlap", [](QWidget& w) {
             (new QPushButton("Oui", &w))->setGeometry(10, 10, 90, 28);
             (new QPushButton("Non", &w))->setGeometry(60, 20, 90, 28);
         }, "overlaps"},
        {"contrast", [](QWidget& w) {
             QLabel* l = label(w, "25 im./sec", {10, 10, 200, 24});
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
             p.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
             l->setPalette(p);
             l->setEnabled(false);
         }, nullptr},
        {"scroll", [](QWidget& w) {
             auto* zone = new QScrollArea(&w);
             zone->setGeometry(0, 0, 400, 200);
             auto* page = new QWidget;
             page->resize(600, 300);
             zone->setWidget(page);
         }, "scrolls sideways"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QWidget fenetre;
        fenetre.setObjectName("Fenetre");
        fenetre.resize(400, 300);
        c.garnit(fenetre);
        fenetre.show();
        const auto defauts = DefautsVisibles(fenetre);
        if (!c.attendu) {
            EXPECT_TRUE(defauts.empty()) << tout(defauts);
            continue;
        }
        ASSERT_GE(defauts.size(), 1u);
        EXPECT_NE(defauts[0].find(c.attendu), std::string::npos) << tout(defauts);
    }
}

TEST(VerifEcran, ContrastFollowsTheRelativeLuminanceFormula)
{
    using zr8::test::RapportContraste;
    EXPECT_NEAR(RapportContraste(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(RapportContraste(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(RapportContraste(Qt::blue, Qt::black), 2.44, 0.01);
    EXPECT_NEAR(RapportContraste(QColor("#767676"), Qt::white), 4.54, 0.01);
}

TEST(VerifEcran, HiddenWidgetsAreNotLookedAt)
{
    zr8::test::guiApp();
    QWidget fenetre;
    fenetre.resize(400, 300);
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
    page->resize(380, 150);
    EXPECT_TRUE(zr8::test::DefilementsImprevus(fenetre).empty());
}

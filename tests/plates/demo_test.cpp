// The plates editor on the demo root, as a new user would try it: the demo plate is listed, two
// plates are added, one modified, the other deleted and the list exported; the settings program
// started afterwards on the same root has the kept plate in its table and its tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "platform/qt/texte_qt.h"
#include "plates/entree_plaques.h"
#include "plates/rp_detail.h"
#include "plates/rp_principale.h"
#include "support/dialogue_modal.h"
#include "support/programme_demo.h"
#include "zozivezo/window/logique/noeuds.h"

using namespace zr8::test;
using zr8::depuisQString;

namespace {

std::vector<std::string> lignes(const QListWidget* liste)
{
    std::vector<std::string> v;
    for (int i = 0; i < liste->count(); ++i)
        v.push_back(depuisQString(liste->item(i)->text()));
    return v;
}

void ajoute(TRP_Principale& f, const char* plaque)
{
    pendantDialogue<TRP_Detail>([plaque](TRP_Detail& dl) {
        dl.Plaque->setText(plaque);
        dl.BoutonOKClick();
    });
    f.BoutonAjoutClick();
}

void selectionne(TRP_Principale& f, const std::string& texte)
{
    for (std::size_t i = 0; i < f.Lignes().size(); ++i)
        if (f.Lignes()[i].texte == texte)
            f.Liste->setCurrentRow(int(i));
}

// What the user does in the editor's main window.
void essaie(TRP_Principale& f, std::vector<std::string>& vuesDepart)
{
    vuesDepart = lignes(f.Liste);
    ajoute(f, "AA-111-AA");
    ajoute(f, "BB-222-BB");
    selectionne(f, "AA-111-AA");
    pendantDialogue<TRP_Detail>([](TRP_Detail& dl) {
        dl.Plaque->setText("AA-111-AB");
        dl.BoutonOKClick();
    });
    f.ModifiePlaqueSelectionnee();
    selectionne(f, "BB-222-BB");
    f.BoutonSupprClick();
    f.BoutonExportClick();
    f.BoutonFermerClick();
}

TEST(DemoPlaques, EditorChangesReachTheSettingsProgram)
{
    ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    std::vector<std::string> depart;
    bool vue = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TRP_Principale*>(w); f && f->isVisible()) {
                vue = true;
                essaie(*f, depart);
            }
    });
    EXPECT_EQ(WinMain(), 0);
    ASSERT_TRUE(vue);
    EXPECT_EQ(depart, (std::vector<std::string>{"BDD_PLAQUE 1"}));
    EXPECT_EQ(readFile(demo.Donnees() / "plaques.txt"), "AA-111-AB\t1000\r\nBDD_PLAQUE 1\t0\r\n");

    int32_t idGarde = 0;
    const bool atteinte = demo.Lance([&](TFormReglage& f) {
        const TablesParametres& t = Tables();
        ASSERT_EQ(t.NbPlaques, 2);
        for (int32_t i = 0; i < t.NbPlaques; ++i)
            if (t.ParametresPlaques[std::size_t(i)].Plaque() == "AA-111-AB")
                idGarde = t.ParametresPlaques[std::size_t(i)].Id();
        EXPECT_GE(ChercheNoeud(f.Arbre->ListBoxTreeData, "BDD_PLAQUE", idGarde, "SETUP"), 0);
    });
    EXPECT_TRUE(atteinte);
    EXPECT_EQ(idGarde, 2);
}

} // namespace

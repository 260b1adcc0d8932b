// Every page of the settings program on the demo configuration, as a new user sees it in a
// 1100 × 800 window: no stray caption, no cut text, no misplaced control, readable texts.
#include <QApplication>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/programme_demo.h"
#include "tests/support/verif_ecran/defauts_visibles.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

// The device page's text caption of each input row is the language's "Texte" and the row number,
// as the design wants: not a placeholder.
bool admis(const std::string& defaut)
{
    return defaut.find("'DynLabelTxtEntree") != std::string::npos && defaut.find("placeholder") != std::string::npos;
}

} // namespace

TEST(EcranDemo, EveryPageOfTheTreeShowsNoVisibleDefect)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    std::vector<std::string> defauts;
    std::size_t pages = 0;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        // The size the documentation's screenshots show the window at.
        f.resize(1100, 800);
        const ListeNoeuds& noeuds = f.Arbre->ListBoxTreeData;
        for (int i = 0; i < int(noeuds.Lignes.size()); ++i) {
            f.Arbre->SelectionneNoeud(i);
            // The page's layout and its scroll area settle over a few passes of posted events.
            for (int passe = 0; passe < 3; ++passe)
                QApplication::processEvents();
            const std::string noeud = zr8::cp1252ToUtf8(LitColonneTreeView(noeuds.Lignes[std::size_t(i)], 0));
            // The tree is narrower than its longest labels: each node shows its whole label on hover.
            if (const QTreeWidgetItem* n = f.Arbre->Noeud(i); n && n->toolTip(0) != n->text(0))
                defauts.push_back(noeud + ": no tooltip with the whole label");
            for (const std::string& d : zr8::test::DefautsVisibles(f))
                if (!admis(d))
                    defauts.push_back(noeud + ": " + d);
            // At the window's default size a page shows all its content without scrolling,
            // except the lists meant to scroll.
            for (const std::string& d : zr8::test::DefilementsImprevus(f))
                defauts.push_back(noeud + ": " + d);
            ++pages;
        }
    }));
    EXPECT_GT(pages, 20u);
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    EXPECT_TRUE(defauts.empty()) << defauts.size() << " defects:\n" << tout;
}

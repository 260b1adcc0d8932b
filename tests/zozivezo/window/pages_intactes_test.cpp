// Every node of the demo tree opened and left without an edit: the page shows what its record
// holds, so leaving it asks nothing and the configuration stays unmodified. The nodes come from
// the tree itself, so a page added later is covered too.
#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/programme_demo.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

// A page finishes its load on timers of its own (a label made from a code, a preview): events
// run long enough for them to fire before the page is left.
void laisseSePoser()
{
    constexpr int DureeMs = 150;
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < DureeMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(PagesIntactesDemo, EveryNodeOpenedAndLeftUntouchedAsksNothingAndModifiesNothing)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    std::vector<std::string> defauts;
    std::size_t noeuds = 0;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        const ListeNoeuds& liste = f.Arbre->ListBoxTreeData;
        for (int i = 0; i < int(liste.Lignes.size()); ++i) {
            const std::string noeud = zr8::cp1252ToUtf8(LitColonneTreeView(liste.Lignes[std::size_t(i)], 0));
            demo.Boites.shown.clear();
            f.Arbre->SelectionneNoeud(i);
            laisseSePoser();
            if (f.Hote->FicheCouranteModifiee())
                defauts.push_back(noeud + ": modified once opened");
            if (!f.Hote->ValideFicheCourante())
                defauts.push_back(noeud + ": leaving it refused");
            for (const zr8::DemandeMessage& d : demo.Boites.shown)
                defauts.push_back(noeud + ": asks \"" + zr8::cp1252ToUtf8(d.texte) + "\"");
            if (Tables().ConfigModifiee.load() != 0)
                defauts.push_back(noeud + ": configuration modified");
            Tables().ConfigModifiee = 0;
            ++noeuds;
        }
    }));
    EXPECT_GT(noeuds, 20u);
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    EXPECT_TRUE(defauts.empty()) << defauts.size() << " faults:\n" << tout;
}

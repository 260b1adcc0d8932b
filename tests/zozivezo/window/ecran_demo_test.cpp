// Every page of the settings program on the demo configuration, as a new user sees it on a
// 1280 × 800 screen (no tree label cut either) and in a 1100 × 800 window: no stray caption, no
// cut text, no misplaced control, readable texts.
#include <QApplication>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/ecran_1280x800.h"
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

// Each node the tree shows whole, its icon and label within the tree's viewport (the check of
// the other lists skips cells with a tooltip: the tree's nodes all have one).
void libellesArbre(const QTreeWidget& arbre, const std::string& ou, std::vector<std::string>& defauts)
{
    const QFontMetrics fm(arbre.font());
    const int icone = arbre.iconSize().isValid() ? arbre.iconSize().width() : arbre.style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int droite = arbre.viewport()->width();
    for (QTreeWidgetItemIterator i(const_cast<QTreeWidget*>(&arbre)); *i; ++i) {
        const QRect place = arbre.visualItemRect(*i);
        if (place.isEmpty())
            continue;
        const int fin = place.left() + ((*i)->icon(0).isNull() ? 0 : icone + 4) + fm.horizontalAdvance((*i)->text(0)) + 6;
        if (fin > droite)
            defauts.push_back(ou + ": tree label \"" + (*i)->text(0).toStdString() + "\" cut (ends at " +
                              std::to_string(fin) + " px in " + std::to_string(droite) + ")");
    }
}

// The demo program in a window of `taille`: every page, then the whole tree expanded. With
// `arbreEntier`, no tree label may be cut; in a narrower window the tree gives way to the pages and
// a cut label must show whole on hover.
void verifieToutesLesPages(QSize taille, bool arbreEntier)
{
    zr8::test::Ecran1280x800();
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    std::vector<std::string> defauts;
    std::size_t pages = 0;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        f.resize(taille);
        const ListeNoeuds& noeuds = f.Arbre->ListBoxTreeData;
        for (int i = 0; i < int(noeuds.Lignes.size()); ++i) {
            f.Arbre->SelectionneNoeud(i);
            // The page's layout and its scroll area settle over a few passes of posted events.
            for (int passe = 0; passe < 3; ++passe)
                QApplication::processEvents();
            const std::string noeud = zr8::cp1252ToUtf8(LitColonneTreeView(noeuds.Lignes[std::size_t(i)], 0));
            // Where the tree is narrower than a label, the node shows it whole on hover.
            if (const QTreeWidgetItem* n = f.Arbre->Noeud(i); n && n->toolTip(0) != n->text(0))
                defauts.push_back(noeud + ": no tooltip with the whole label");
            if (arbreEntier)
                libellesArbre(*f.TreeViewRec, noeud, defauts);
            for (const std::string& d : zr8::test::DefautsEcran(f))
                if (!admis(d))
                    defauts.push_back(noeud + ": " + d);
            // At the window's default size a page shows all its content without scrolling,
            // except the lists meant to scroll.
            for (const std::string& d : zr8::test::DefilementsImprevus(f))
                defauts.push_back(noeud + ": " + d);
            ++pages;
        }
        f.TreeViewRec->expandAll();
        QApplication::processEvents();
        if (arbreEntier)
            libellesArbre(*f.TreeViewRec, "whole tree", defauts);
    }));
    EXPECT_GT(pages, 20u);
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    EXPECT_TRUE(defauts.empty()) << defauts.size() << " defects:\n" << tout;
}

} // namespace

TEST(EcranDemo, EveryPageOfTheTreeShowsNoVisibleDefect)
{
    for (const auto& [taille, arbreEntier] : {std::pair{QSize(1280, 800), true}, std::pair{QSize(1100, 800), false}}) {
        SCOPED_TRACE(std::to_string(taille.width()) + " x " + std::to_string(taille.height()));
        verifieToutesLesPages(taille, arbreEntier);
    }
}

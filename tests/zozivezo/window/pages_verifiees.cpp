#include "pages_verifiees.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "platform/cp1252.h"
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

} // namespace

PagesVerifiees VerifiePages(TFormReglage& f, bool arbreEntier)
{
    PagesVerifiees r;
    const ListeNoeuds& noeuds = f.Arbre->ListBoxTreeData;
    for (int i = 0; i < int(noeuds.Lignes.size()); ++i) {
        f.Arbre->SelectionneNoeud(i);
        // The page's layout and its scroll area settle over a few passes of posted events.
        for (int passe = 0; passe < 3; ++passe)
            QApplication::processEvents();
        const std::string noeud = zr8::cp1252ToUtf8(LitColonneTreeView(noeuds.Lignes[std::size_t(i)], 0));
        // Where the tree is narrower than a label, the node shows it whole on hover.
        if (const QTreeWidgetItem* n = f.Arbre->Noeud(i); n && n->toolTip(0) != n->text(0))
            r.defauts.push_back(noeud + ": no tooltip with the whole label");
        if (arbreEntier)
            libellesArbre(*f.TreeViewRec, noeud, r.defauts);
        for (const std::string& d : zr8::test::DefautsEcran(f))
            if (!admis(d))
                r.defauts.push_back(noeud + ": " + d);
        // At the window's size a page shows all its content without scrolling, except the lists
        // meant to scroll.
        for (const std::string& d : zr8::test::DefilementsImprevus(f))
            r.defauts.push_back(noeud + ": " + d);
        ++r.pages;
    }
    f.TreeViewRec->expandAll();
    QApplication::processEvents();
    if (arbreEntier)
        libellesArbre(*f.TreeViewRec, "whole tree", r.defauts);
    return r;
}

std::string Liste(const std::vector<std::string>& defauts)
{
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    return tout;
}

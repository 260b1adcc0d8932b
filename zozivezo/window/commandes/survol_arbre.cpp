// The tree's popup menu for the node under the mouse, and the state of the delete and
// duplicate items of that popup and of the main menu.
#include <QAction>
#include <QMenu>

#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/commandes/choix_popup.h"
#include "zozivezo/window/commandes/genres_objets.h"
#include "zozivezo/window/form_reglage.h"

void TFormReglage::MenuSurvolArbre(QTreeWidgetItem* noeud)
{
    Arbre->FixePopup(nullptr);
    ListeNoeuds& liste = Arbre->ListBoxTreeData;
    const int index = Arbre->IndexNoeud(noeud);
    if (index < 0 || index >= int(liste.Lignes.size()))
        return;
    liste.ItemIndex = index;
    const std::string& ligne = liste.Lignes[size_t(index)];
    const ChoixPopup choix =
        ChoisitPopup(LitColonneTreeView(ligne, ColonneObjet), LitColonneTreeView(ligne, ColonnePropriete));
    if (!choix.Popup.empty())
        Arbre->FixePopup(findChild<QMenu*>(QString::fromLatin1(choix.Popup)));
    for (const EtatItem& item : choix.Items)
        if (auto* action = findChild<QAction*>(QString::fromLatin1(item.Nom)))
            action->setEnabled(item.Actif);
}

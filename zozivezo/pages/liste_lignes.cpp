/*
 * Keeps a list box in order by choosing the place of each line as it is added, and reads the
 * selection according to the current mode.
 */
#include "zozivezo/pages/liste_lignes.h"

#include "platform/casefold.h"
#include "platform/qt/texte_qt.h"

ListeLignes::ListeLignes(bool trie, QWidget* parent) : QListWidget(parent), trie_(trie)
{
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListeLignes::Ajoute(const std::string& ligne)
{
    int position = count();
    if (trie_) {
        // Upper bound: the first line that sorts after the new one.
        int bas = 0, haut = count();
        // Lines before bas sort before or equal to the new one, lines from haut on sort after it.
        // Adding "b" to "b", "B", "c" tries 1 (equal, bas = 2), then 2 (haut = 2), and inserts at
        // 2.
        while (bas < haut) {
            const int milieu = (bas + haut) / 2;
            if (zr8::compareNoCase(ligne, zr8::depuisQString(item(milieu)->text())) < 0)
                haut = milieu;
            else
                bas = milieu + 1;
        }
        position = bas;
    }
    insertItem(position, zr8::versQString(ligne));
}

void ListeLignes::FixeSelectionMultiple(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListeLignes::EffaceLigneCourante()
{
    // Both steps count: LignesSelectionnees reads the selected flags in multiple mode but the
    // current row in single mode.
    clearSelection();
    setCurrentRow(-1);
}

std::vector<int> ListeLignes::LignesSelectionnees() const
{
    std::vector<int> lignes;
    for (int i = 0; i < count(); ++i)
        if (SelectionMultiple() ? item(i)->isSelected() : i == currentRow())
            lignes.push_back(i);
    return lignes;
}

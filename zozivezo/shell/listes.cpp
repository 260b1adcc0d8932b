/*
 * Reads numbers from TAB-separated list lines and deletes grid rows; a null widget or bad index
 * gives the default or no change.
 */
#include "zozivezo/shell/listes.h"

#include <QListWidget>
#include <QTableWidget>

#include "platform/qt/texte_qt.h"
#include "zozivezo/store/textes.h"

int32_t LitEntierLigneListe(const QListWidget* liste, int ligne, int champ, int32_t defaut)
{
    if (!liste || ligne < 0 || ligne >= liste->count() || champ <= 0)
        return defaut;
    std::string texte = zr8::depuisQString(liste->item(ligne)->text());
    return TexteEnEntierDefaut(ExtraitChamp(texte, "\t", champ), defaut);
}

void SupprimeLigneGrille(QTableWidget* grille, int ligne)
{
    if (!grille || ligne <= 0 || ligne >= grille->rowCount())
        return;
    for (int r = ligne; r + 1 < grille->rowCount(); ++r)
        for (int c = 0; c < grille->columnCount(); ++c) {
            // Cloned because an item belongs to one cell: removing row 2 of 5 copies 3 and 4 up,
            // then drops the last.
            QTableWidgetItem* suivant = grille->item(r + 1, c);
            grille->setItem(r, c, suivant ? suivant->clone() : nullptr);
        }
    grille->setRowCount(grille->rowCount() - 1);
}

/*
 * Stores the id and kind of a list item in a tab-separated line kept as the item's data, and reads
 * them back by field number. AjouteLigne writes name, id and kind as fields 1, 2 and 3, the order
 * ChampLigne and ChoisitId depend on.
 */
#include "zozivezo/pages/plans/lignes_objets.h"

#include <cstdio>

#include "platform/qt/texte_qt.h"
#include "libs/store/textes.h"

namespace plans {

void AjouteLigne(QComboBox* liste, const std::string& nom, int32_t id, int genre)
{
    char ligne[160];
    if (genre > 0)
        std::snprintf(ligne, sizeof ligne, "%-*s \t%d\t%d", 100, nom.c_str(), id, genre);
    else
        std::snprintf(ligne, sizeof ligne, "%-*s \t%d\t", 100, nom.c_str(), id);
    liste->addItem(zr8::versQString(nom), QString::fromLatin1(ligne));
}

int32_t ChampLigne(const QComboBox* liste, int n)
{
    if (liste->currentIndex() < 0)
        return 0;
    return TexteEnEntier(ExtraitChamp(liste->currentData().toString().toStdString(), "\t", n));
}

void ChoisitId(QComboBox* liste, int32_t id)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (TexteEnEntier(ExtraitChamp(liste->itemData(i).toString().toStdString(), "\t", 2)) == id) {
            liste->setCurrentIndex(i);
            return;
        }
    }
    // An empty list gets -1, no choice.
    liste->setCurrentIndex(liste->count() > 0 ? 0 : -1);
}

} // namespace plans

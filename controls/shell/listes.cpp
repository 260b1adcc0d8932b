/*
 * Reads integers from TAB-separated list lines, edits grid cells and rows, and builds the visible
 * text of a line. No function keeps state: the widgets hold the data, and row 0 of a grid is its
 * title row.
 */
#include "controls/shell/listes.h"

#include <QListWidget>
#include <QTableWidget>

#include "platform/qt/texte_qt.h"
#include "libs/store/textes.h"

std::optional<int32_t> EntierLigneListe(const QListWidget* liste, int ligne, int champ)
{
    if (!liste || ligne < 0 || ligne >= liste->count() || champ <= 0)
        return std::nullopt;
    std::string texte = zr8::depuisQString(liste->item(ligne)->text());
    return TexteEnEntierOptionnel(ExtraitChamp(texte, "\t", champ));
}

int32_t LitEntierLigneListe(const QListWidget* liste, int ligne, int champ, int32_t defaut)
{
    return EntierLigneListe(liste, ligne, champ).value_or(defaut);
}

void SupprimeLigneGrille(QTableWidget* grille, int ligne)
{
    if (!grille || ligne <= 0 || ligne >= grille->rowCount())
        return;
    for (int r = ligne; r + 1 < grille->rowCount(); ++r)
        for (int c = 0; c < grille->columnCount(); ++c) {
            QTableWidgetItem* suivant = grille->item(r + 1, c);
            // setItem deletes the cell it replaces and owns the new one, hence a clone; a null
            // clears the place when the row below has no cell there.
            grille->setItem(r, c, suivant ? suivant->clone() : nullptr);
        }
    grille->setRowCount(grille->rowCount() - 1);
}

void FixeCelluleGrille(QTableWidget* grille, int ligne, int colonne, const QString& texte)
{
    if (QTableWidgetItem* cellule = grille->item(ligne, colonne))
        cellule->setText(texte);
    else
        grille->setItem(ligne, colonne, new QTableWidgetItem(texte));
}

void PoseCelluleGrille(QTableWidget* grille, int ligne, int colonne, const QString& texte)
{
    auto* cellule = new QTableWidgetItem(texte);
    // Neither selectable nor editable: nomColonne recognises a title cell by its missing editable
    // flag.
    if (ligne == 0)
        cellule->setFlags(Qt::ItemIsEnabled);
    grille->setItem(ligne, colonne, cellule);
}

QString TexteVisibleLigne(std::string_view ligne)
{
    // simplified() reduces each run of blanks to one, so a single " ," is all that can remain
    // before a comma.
    QString texte = zr8::versQString(std::string(ligne.substr(0, ligne.find('\t')))).simplified();
    texte.replace(QStringLiteral(" ,"), QStringLiteral(","));
    return texte;
}

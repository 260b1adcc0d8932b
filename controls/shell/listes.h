#pragma once
// List and grid functions of the settings program.
#include <cstdint>
#include <optional>
#include <string_view>

class QListWidget;
class QString;
class QTableWidget;

// Field `champ` (TAB-separated, 1-based) of item `ligne` as an integer, else `defaut`.
int32_t LitEntierLigneListe(const QListWidget* liste, int ligne, int champ, int32_t defaut);
// The same, nullopt where LitEntierLigneListe gives its default.
std::optional<int32_t> EntierLigneListe(const QListWidget* liste, int ligne, int champ);
// Cell (ligne, colonne) shows `texte`; the cell is made when missing.
void FixeCelluleGrille(QTableWidget* grille, int ligne, int colonne, const QString& texte);
// A new cell (ligne, colonne) showing `texte`; on row 0, the title row, it is never selected.
void PoseCelluleGrille(QTableWidget* grille, int ligne, int colonne, const QString& texte);
// Removes row `ligne` (0 < ligne < row count) by moving the following rows up; row 0 stays.
void SupprimeLigneGrille(QTableWidget* grille, int ligne);
// What a list shows of line `ligne` (Windows-1252): the text before its first TAB (the ids
// after it stay out of sight), without the blanks that pad its names to a fixed width
// ("PERIPH 1            , Sortie   2" shows "PERIPH 1, Sortie 2").
QString TexteVisibleLigne(std::string_view ligne);

#pragma once
// List and grid functions of the settings program.
#include <cstdint>

class QListWidget;
class QTableWidget;

// Field `champ` (TAB-separated, 1-based) of item `ligne` as an integer, else `defaut`.
int32_t LitEntierLigneListe(const QListWidget* liste, int ligne, int champ, int32_t defaut);
// Removes row `ligne` (0 < ligne < row count) by moving the following rows up; row 0 stays.
void SupprimeLigneGrille(QTableWidget* grille, int ligne);

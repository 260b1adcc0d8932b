#pragma once
// List and grid functions of the settings program.
#include <cstdint>
#include <optional>

class QListWidget;
class QTableWidget;

// Field `champ` (TAB-separated, 1-based) of item `ligne` as an integer, else `defaut`.
int32_t LitEntierLigneListe(const QListWidget* liste, int ligne, int champ, int32_t defaut);
// The same, nullopt where LitEntierLigneListe gives its default.
std::optional<int32_t> EntierLigneListe(const QListWidget* liste, int ligne, int champ);
// Removes row `ligne` (0 < ligne < row count) by moving the following rows up; row 0 stays.
void SupprimeLigneGrille(QTableWidget* grille, int ligne);

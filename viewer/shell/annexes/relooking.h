#pragma once
// The main window's pop-up entry "Modification de l'aspect du visualisateur".
#include <QWidget>

// Inside the user's schedule, outside open access and with the right "Administrer": journal
// line, the look dialog shown modally, and the main window dressed again when it was applied.
// Otherwise nothing.
void Relooking1Click(QWidget& form);

#pragma once
// The main window's film buttons: the start and end marks taken from the playback position,
// and the button that stops playback and opens the film export dialog on the camera shown.
#include <cstdint>

struct ControlesLecteur;
class QWidget;

// The camera table entry the dialog starts on: with the one-pane mosaic the camera of pane 0
// (by name, and by site in multi-site mode), else the camera last picked in the tree when
// valid, else entry 0.
int32_t CameraExportDefaut();

void BoutonDebAviClick();
void BoutonFinAviClick();
void BoutonAviClick(QWidget* fenetre);

void RelieBoutonsFilm(ControlesLecteur& c, QWidget* fenetre);

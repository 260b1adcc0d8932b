#pragma once
// CAM1's plate reading page over a test picture, both zone pickers painted at their places,
// into "lecture_plaques.png" of the folder.
#include <QDir>

class TFormReglage;

bool CaptureLecturePlaques(TFormReglage& fenetre, const QDir& dossier);

#pragma once
// The motion page's preview over a moving box with the spots of the real detection passes, into
// "apercu_detection.png" of the folder.
#include <QDir>

class TFormReglage;

bool CaptureApercuDetection(TFormReglage& fenetre, const QDir& dossier);

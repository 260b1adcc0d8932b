#pragma once
// The 16 x 16 pictures of the title-bar icons, drawn once: recording running and stopped, alarm
// and processor overload, sound on and off, photo and zoom.
#include <QPixmap>

// The picture of icon `racine` ("Rec", "NoRec", "Alarme", "NoAlarme", "Son", "NoSon", "Photo",
// "Zoom"); an empty picture for another name.
QPixmap ImageIconeTitre(const QString& racine);

#pragma once
// The look shared by the three forms of the plates editor: light blue forms, a dark blue button
// bar, the 1.2 gradient buttons, list lines 20 pixels high, and boxes under one caption.
#include <QString>
#include <string>

#include "platform/message_service.h"

class QLineEdit;
class QListWidget;
class QWidget;
class TQJBouton;

// The caption of every box of the plates editor (Windows-1252).
std::string TitreBoitesPlaques();
// A box of the plates editor; returns the answer.
int BoitePlaques(const std::string& texte, int style = zr8::BoiteOk);

void FondFormulairePlaques(QWidget* formulaire);
// The dark blue bar at the bottom of a form, `hauteur` pixels high.
QWidget* BarreBoutonsPlaques(QWidget* parent, int hauteur);
TQJBouton* BoutonPlaques(QWidget* parent, const QString& legende);
// Lines 20 pixels high, shown as they stand (never elided, no horizontal scroll bar).
void PrepareListePlaques(QListWidget* liste);
// Letters typed become capitals, as plates are read.
void MajusculesSaisies(QLineEdit* edit);
// The Windows-1252 text of a list line, and the line of a text.
std::string TexteLigne(const QListWidget* liste, int ligne);

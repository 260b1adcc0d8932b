#pragma once
// A dialog's command button (OK, Annuler, Tester...): named, captioned, 75 x 25.
#include <QString>

class QWidget;
class TQJBouton;

namespace zr8 {

TQJBouton* BoutonDialogue(QWidget* parent, const char* nom, const QString& legende);

} // namespace zr8

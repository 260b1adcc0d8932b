#pragma once
// A field whose text the program sets (a folder path longer than the field) shows the start of
// that text, where a line edit would show its end; while the user is in the field, the cursor
// stays where they put it.
class QLineEdit;

namespace zr8 {

void MontreDebutTexte(QLineEdit& champ);

} // namespace zr8

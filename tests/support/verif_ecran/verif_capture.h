#pragma once
// The screen check of a window whose picture a screenshot tool saves for a guide: each defect on
// the standard error, named after the picture, so that no guide shows a defect unseen.
#include <filesystem>

class QWidget;

namespace zr8::test {

// Saves the picture of a whole window or dialog (or of a control in the window it is shown in) to
// `fichier` (PNG by its extension), says "wrote <name>" or "could not write <name>" on the
// standard output and checks the window it lies in (DefautsEcran), each defect on the standard
// error. A hidden window is shown for the shot and hidden again. True when the picture was
// written and the window shows no defect.
bool SauveFenetreVerifiee(QWidget& fenetre, const std::filesystem::path& fichier);

} // namespace zr8::test

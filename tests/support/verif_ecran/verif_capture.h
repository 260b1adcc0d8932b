#pragma once
// The screen check of a window whose picture a screenshot tool saves for a guide: each defect on
// the standard error, named after the picture, so that no guide shows a defect unseen.
#include <string>

class QWidget;

namespace zr8::test {

// Checks the window `fenetre` lies in (DefautsEcran); true when it shows no defect.
bool VerifieCapture(const QWidget& fenetre, const std::string& image);

} // namespace zr8::test

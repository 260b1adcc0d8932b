#pragma once
// What a user would see wrong in a window, found by walking its visible widgets: a caption that
// is an object name or a designer's placeholder, a text cut by its control, a control or a titled
// group box outside its parent or past its window's edge, a control overlapping a sibling, a page that scrolls though it would fit a screen, and a text
// whose contrast with its background is under 4.5:1 (a disabled control's greyed text is exempt,
// as desktop guidelines have it). One readable line per defect.
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace zr8::test {

std::vector<std::string> DefautsVisibles(const QWidget& racine);

// The whole screen check of a window or dialog: the defects above, plus the outlines and
// indicators of ContoursIndistincts (contours.h).
std::vector<std::string> DefautsEcran(const QWidget& racine);

// The scroll areas of a window shown at its default size whose content is taller or wider than
// their room though they are not meant to scroll (see kDefilementPrevu), or fits with less than a
// few pixels to spare (another machine's fonts would make it scroll): one line each.
std::vector<std::string> DefilementsImprevus(const QWidget& racine);

// A caption that a designer leaves in place of a text ("TextLabel", "Texte 12", "PushButton1",
// "…", a lone "*" or "}").
bool EstTexteProvisoire(const QString& texte);

} // namespace zr8::test

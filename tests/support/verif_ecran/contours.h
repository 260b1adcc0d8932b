#pragma once
// Outlines and captions the palette check does not see, one readable line per defect: the
// indicator of a visible, enabled check box or radio button as painted (some pixel of it at least
// 3:1 against its background, or nobody sees the control while it is unchecked), the same for the
// unticked check boxes of a list's or table's visible rows on their cells, and the captions
// of a menu bar on the bar (4.5:1); an outline all round the suite's gradient buttons (TQJBouton), 3:1
// against what lies behind them along most of each side.
#include <string>
#include <vector>

class QWidget;

namespace zr8::test {

std::vector<std::string> ContoursIndistincts(const QWidget& racine);

} // namespace zr8::test

#pragma once
// A gradient button whose face does not stand out from what lies behind it (a bar's buttons that
// take the bar's own colour) gets an outline that does: `prefere` where that shows, else a shade
// towards `texte`; its face is lit from the top and it casts a drop shadow, so that it looks like
// a button and its hover and pressed states show on the outlined face. A face that stands out by
// 3:1 at its edges (its gradient's first colour), or an outline that already does, keeps its look.
#include <QColor>

class TQJBouton;

namespace zr8 {

void DetacheDuFond(TQJBouton& bouton, const QColor& prefere, const QColor& texte);

} // namespace zr8

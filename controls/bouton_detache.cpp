#include "controls/bouton_detache.h"

#include "controls/contraste.h"
#include "controls/qjv_bouton.h"

namespace zr8 {

void DetacheDuFond(TQJBouton& bouton, const QColor& prefere, const QColor& texte)
{
    // What lies behind it: the nearest parent that paints its background.
    const QWidget* parent = bouton.parentWidget();
    while (parent && !parent->isWindow() && !parent->autoFillBackground())
        parent = parent->parentWidget();
    if (!parent)
        return;
    const QColor fond = parent->palette().color(parent->backgroundRole());
    const auto ressort = [&](TColor c) { return contraste(versQColor(c), fond) >= ContrasteContour; };
    // The face's gradient runs from its first colour at the edges to its second in the middle:
    // the edges are what must show.
    if (ressort(bouton.ColorFrom()) || (bouton.BorderVisible() && ressort(bouton.BorderColor())))
        return;
    const QColor contour = contourVisible(prefere, fond, texte);
    const QColor face = versQColor(bouton.ColorFrom());
    const QColor eclairee = QColor::fromRgbF(face.redF() * 0.7f + contour.redF() * 0.3f,
                                             face.greenF() * 0.7f + contour.greenF() * 0.3f,
                                             face.blueF() * 0.7f + contour.blueF() * 0.3f);
    bouton.SetColorFrom(depuisQColor(eclairee));
    bouton.SetBorderColor(depuisQColor(contour));
    bouton.SetShadowColor(depuisQColor(fond.darker(200)));
    bouton.SetBorderVisible(true);
}

} // namespace zr8

/*
 * Creates the button under its parent, names it through Nomme, then sets the caption and the fixed
 * size.
 */
#include "controls/bouton_dialogue.h"

#include "controls/places.h"
#include "controls/qjv_bouton.h"

namespace zr8 {

TQJBouton* BoutonDialogue(QWidget* parent, const char* nom, const QString& legende)
{
    auto* b = Nomme(new TQJBouton(parent), nom);
    b->SetCaption(legende);
    b->setFixedSize(75, 25);
    return b;
}

} // namespace zr8

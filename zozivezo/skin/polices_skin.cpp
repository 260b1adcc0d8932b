/*
 * Turns the look's font settings into fonts and text colours for buttons and widgets. Both entry
 * points merge over the existing font, so attributes the look does not give, such as bold,
 * survive.
 */
#include "zozivezo/skin/polices_skin.h"

#include <QWidget>

#include "platform/qt/texte_qt.h"
#include "libs/store/etat_programme.h"

namespace {

PoliceLook policeLook(TColor couleur)
{
    const ValeursLook& look = Etat().Look;
    return PoliceLook{zr8::versQString(look.NomPolice), look.TaillePolice, couleur};
}

QFont fusionne(QFont font, const PoliceLook& look)
{
    if (!look.Nom.isEmpty())
        font.setFamily(look.Nom);
    // A point size replaces a size set in pixels; with 0 a title of 19 pixels keeps it.
    if (look.Taille > 0)
        font.setPointSize(look.Taille);
    return font;
}

} // namespace

PoliceLook PoliceFormulaire() { return policeLook(Etat().Look.CouleurPolice); }
PoliceLook PoliceBouton() { return policeLook(Etat().Look.CouleurTexteBouton); }

Police Fusionne(Police base, const PoliceLook& look)
{
    base.Font = fusionne(base.Font, look);
    base.Color = look.Couleur;
    return base;
}

void AppliquePolice(QWidget* w, const PoliceLook& look)
{
    w->setFont(fusionne(w->font(), look));
    QPalette palette = w->palette();
    const QColor couleur = zr8::versQColor(look.Couleur);
    // Labels, input fields and buttons each read their text colour from a different role.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, couleur);
    w->setPalette(palette);
}

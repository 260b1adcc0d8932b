/*
 * Gives a window the look's font and text colour, changing a copy of its palette so that the other
 * colour roles stay as they were.
 */
#include "viewer/shell/donnees/police_look.h"

#include <QWidget>

#include "controls/tcolor.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/apparence.h"

void AppliquePoliceLook(QWidget& fenetre)
{
    const Apparence& look = LookVisu();
    QFont police(zr8::versQString(look.NomPolice));
    police.setPointSize(look.TaillePolice);
    fenetre.setFont(police);
    QPalette palette = fenetre.palette();
    palette.setColor(QPalette::WindowText, zr8::versQColor(look.CouleurPolice));
    fenetre.setPalette(palette);
}

/*
 * Switches between the two lists by visibility alone, leaving their contents untouched.
 */
#include "viewer/shell/alarmes/onglet_alarmes.h"

void AfficheOngletAlarmes(ControlesLecteur& c)
{
    c.ListeEtats->hide();
    c.ListeAlarmes->show();
}

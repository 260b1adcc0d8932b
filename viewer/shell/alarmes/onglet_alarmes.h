#pragma once
// The alarm tab of the state lists under the panes.
#include "viewer/shell/controles_lecteur.h"

// Shows the alarm list filling its group and hides the state list.
void AfficheOngletAlarmes(ControlesLecteur& c);

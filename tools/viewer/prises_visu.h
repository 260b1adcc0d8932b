#pragma once
// The steps of the viewer's window tours on the demo (tour_fenetres.h): the live windows, then
// playback's; and those of a viewer on the recorder's own PC (the word MONITORING_LOCAL): the
// pane menu with talk-back, the comparison; and the screen the demo's alarms bring up.
#include <vector>

#include "tools/viewer/tour_fenetres.h"

std::vector<PriseFenetre> PrisesDirect();
std::vector<PriseFenetre> PrisesMagneto();
std::vector<PriseFenetre> PrisesPosteEnregistreur();
std::vector<PriseFenetre> PrisesAlarmes();

#pragma once
// Saving the whole working configuration: the 16 parameter files, the deferred folder actions
// and, when the recorder names one, the general multi-site file.
// Nothing is written while no user is logged on (true). Every saver runs whatever the others
// gave; the failures are listed in one box titled "Initialisation" and give false. A general
// file that cannot be rebuilt is listed too but alone never makes the save fail nor shows a box.
bool SauveTousParametres();

/*
 * Calls Demarre once Voie is set, and Arrete while this class's own members still exist.
 */
#include "viewer/shell/th_magneto_axc.h"

ThMagnetoAXC::ThMagnetoAXC(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoAXC::~ThMagnetoAXC() { Arrete(); }

/*
 * Demarre comes after Voie has its value; Arrete comes first in destruction, with Voie still
 * there.
 */
#include "viewer/shell/th_magneto_caisse_omc.h"

ThMagnetoCaisseOMC::ThMagnetoCaisseOMC(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoCaisseOMC::~ThMagnetoCaisseOMC() { Arrete(); }

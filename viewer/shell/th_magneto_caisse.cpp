/*
 * Voie is initialised before Demarre is called, and Arrete runs before any member is destroyed.
 */
#include "viewer/shell/th_magneto_caisse.h"

ThMagnetoCaisse::ThMagnetoCaisse(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoCaisse::~ThMagnetoCaisse() { Arrete(); }

/*
 * The constructor body calls Demarre with Voie already set; the destructor body calls Arrete
 * before Voie goes.
 */
#include "viewer/shell/th_magneto_mesures.h"

ThMagnetoMesures::ThMagnetoMesures(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoMesures::~ThMagnetoMesures() { Arrete(); }

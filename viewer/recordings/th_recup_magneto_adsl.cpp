#include "viewer/recordings/th_recup_magneto_adsl.h"

ThRecupMagnetoADSL::ThRecupMagnetoADSL(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThRecupMagnetoADSL::~ThRecupMagnetoADSL() { Arrete(); }

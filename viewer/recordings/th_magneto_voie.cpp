#include "viewer/recordings/th_magneto_voie.h"

ThMagnetoVoie::ThMagnetoVoie(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoVoie::~ThMagnetoVoie() { Arrete(); }

#include "viewer/recordings/th_magneto_adsl_reduit.h"

TH_MagnetoADSLReduit::TH_MagnetoADSLReduit(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
TH_MagnetoADSLReduit::~TH_MagnetoADSLReduit() { Arrete(); }

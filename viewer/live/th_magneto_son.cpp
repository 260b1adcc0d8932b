/*
 * Starts the thread with the object and stops it in the destructor.
 */
#include "viewer/live/th_magneto_son.h"

ThMagnetoSon::ThMagnetoSon(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
ThMagnetoSon::~ThMagnetoSon() { Arrete(); }

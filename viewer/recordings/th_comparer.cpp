/*
 * Starts its thread in the constructor, stops it in the destructor.
 */
#include "viewer/recordings/th_comparer.h"

Th_Comparer::Th_Comparer(bool createSuspended, int lecteur) : NumeroLecteur(lecteur) { Demarre(createSuspended); }
Th_Comparer::~Th_Comparer() { Arrete(); }

/*
 * Gives the hooks empty bodies; those that return a value answer 0.
 */
#include "libs/store/crochets.h"

int32_t LibereBlocSonEntree() { return 0; }
void TermineSonEntree() {}
int32_t EntreSectionCritiqueSon() { return 0; }
void QuitteSectionCritiqueSon() {}
void InitSonEntree(int32_t) {}
void SignaleEtatAnalyse(int32_t, int32_t, int32_t) {}

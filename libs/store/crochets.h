#pragma once
// Hooks that the acquisition, audio and analysis code calls; they do nothing in the settings program.
#include <cstdint>

int32_t LibereBlocSonEntree();
void TermineSonEntree();
int32_t EntreSectionCritiqueSon();
void QuitteSectionCritiqueSon();
void InitSonEntree(int32_t taille);
void SignaleEtatAnalyse(int32_t port, int32_t idCamera, int32_t valeur);

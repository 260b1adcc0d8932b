#include "viewer/shell/caisses_lecteur.h"

int ChargeCodesLeo()
{
    return 0;
}

void SauvePositionCaisse(int) {}

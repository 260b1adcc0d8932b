#include "viewer/recordings/signets.h"

int ChargeSignets()
{
    return 0;
}

void SauveSignets() {}

std::string TexteSignetSuivant()
{
    return {};
}

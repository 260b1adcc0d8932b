#include "viewer/recordings/journee_magneto.h"

int AfficheJourneeMagneto(bool)
{
    return -1;
}

void ColoreMarqueursMinutes(int) {}

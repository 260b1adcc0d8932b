#pragma once
// The guard of the keypad and measures windows against a message handled twice: on the steady
// clock, a message 1 to 19 ms after the last handled one is ignored; one in the same millisecond,
// or 20 ms or more later, is handled and becomes the last one.
#include <cstdint>

struct GardeMessages {
    int64_t DernierTraitement = 0;

    bool Accepte(int64_t maintenant)
    {
        const int64_t ecart = maintenant - DernierTraitement;
        if (ecart >= 1 && ecart <= 19)
            return false;
        DernierTraitement = maintenant;
        return true;
    }
};

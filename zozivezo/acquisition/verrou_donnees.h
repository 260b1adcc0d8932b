#pragma once
// Holds the data lock for a scope, releasing it only when it was taken.
#include "libs/store/verrous.h"

class VerrouDonnees {
public:
    VerrouDonnees() : tenu_(EntreSectionCritiqueDonnees() == 0) {}
    ~VerrouDonnees()
    {
        if (tenu_)
            QuitteSectionCritiqueDonnees();
    }
    VerrouDonnees(const VerrouDonnees&) = delete;
    VerrouDonnees& operator=(const VerrouDonnees&) = delete;

private:
    bool tenu_;
};

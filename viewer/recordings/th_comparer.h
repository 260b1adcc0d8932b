#pragma once
// The side-by-side comparison player 0 or 1: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class Th_Comparer : public ThreadVisu {
public:
    Th_Comparer(bool createSuspended, int lecteur);
    ~Th_Comparer() override;
    const int NumeroLecteur;
};

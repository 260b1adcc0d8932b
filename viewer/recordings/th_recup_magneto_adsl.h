#pragma once
// The block prefetch thread of the playback of pane 0 to 15: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class ThRecupMagnetoADSL : public ThreadVisu {
public:
    ThRecupMagnetoADSL(bool createSuspended, int voie);
    ~ThRecupMagnetoADSL() override;
    const int Voie;
};

#pragma once
// The OMC ticket playback thread of pane 0 to 15: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class ThMagnetoCaisseOMC : public ThreadVisu {
public:
    ThMagnetoCaisseOMC(bool createSuspended, int voie);
    ~ThMagnetoCaisseOMC() override;
    const int Voie;
};

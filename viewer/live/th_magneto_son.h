#pragma once
// The recorded sound playback thread of pane 0 to 15: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class ThMagnetoSon : public ThreadVisu {
public:
    ThMagnetoSon(bool createSuspended, int voie);
    ~ThMagnetoSon() override;
    const int Voie;
};

#pragma once
// The measures playback thread of pane 0 to 15: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class ThMagnetoMesures : public ThreadVisu {
public:
    ThMagnetoMesures(bool createSuspended, int voie);
    ~ThMagnetoMesures() override;
    const int Voie;
};

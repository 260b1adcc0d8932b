#pragma once
// The playback channel thread of pane 0 to 15: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class ThMagnetoVoie : public ThreadVisu {
public:
    ThMagnetoVoie(bool createSuspended, int voie);
    ~ThMagnetoVoie() override;
    const int Voie;
};

#pragma once
// The access-keypad event playback thread of pane 0 to 15: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class ThMagnetoAXC : public ThreadVisu {
public:
    ThMagnetoAXC(bool createSuspended, int voie);
    ~ThMagnetoAXC() override;
    const int Voie;
};

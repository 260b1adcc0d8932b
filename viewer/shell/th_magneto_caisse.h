#pragma once
// The ticket playback thread of pane 0 to 15 (cash registers of kind 0 or 2): for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class ThMagnetoCaisse : public ThreadVisu {
public:
    ThMagnetoCaisse(bool createSuspended, int voie);
    ~ThMagnetoCaisse() override;
    const int Voie;
};

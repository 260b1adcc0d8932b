#pragma once
// The access-keypad event playback thread of pane 0 to 15: it replays the pane's ".axc" side
// file of each minute against the playback position (rejeu_claviers.h).
#include "viewer/panes/thread_visu.h"

class ThMagnetoAXC : public ThreadVisu {
public:
    ThMagnetoAXC(bool createSuspended, int voie);
    ~ThMagnetoAXC() override;
    const int Voie;

protected:
    void Execute() override;
};

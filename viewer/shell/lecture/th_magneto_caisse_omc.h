#pragma once
// The OMC ticket playback thread of pane 0 to 15: it replays the ".omc" side file of each
// minute of the pane's camera against the playback position (rejeu_omc.h).
#include "viewer/panes/thread_visu.h"

class ThMagnetoCaisseOMC : public ThreadVisu {
public:
    ThMagnetoCaisseOMC(bool createSuspended, int voie);
    ~ThMagnetoCaisseOMC() override;
    const int Voie;

protected:
    void Execute() override;
};

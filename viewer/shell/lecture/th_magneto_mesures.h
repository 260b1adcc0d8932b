#pragma once
// The measures playback thread of pane 0 to 15: it replays the pane's ".msr" side file of each
// minute against the playback position, or against its comparison player (rejeu_mesures.h).
#include "viewer/panes/thread_visu.h"

class ThMagnetoMesures : public ThreadVisu {
public:
    ThMagnetoMesures(bool createSuspended, int voie);
    ~ThMagnetoMesures() override;
    const int Voie;

protected:
    void Execute() override;
};

#pragma once
// The ticket playback thread of pane 0 to 15 (cash registers of kind 0 or 2): it replays the
// pane's ticket side file of each minute against the playback position (rejeu_caisses.h).
#include "viewer/panes/thread_visu.h"

class ThMagnetoCaisse : public ThreadVisu {
public:
    ThMagnetoCaisse(bool createSuspended, int voie);
    ~ThMagnetoCaisse() override;
    const int Voie;

protected:
    void Execute() override;
};

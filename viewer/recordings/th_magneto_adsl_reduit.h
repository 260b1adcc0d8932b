#pragma once
// The reduced-rate playback thread of pane 0 to 15: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class TH_MagnetoADSLReduit : public ThreadVisu {
public:
    TH_MagnetoADSLReduit(bool createSuspended, int voie);
    ~TH_MagnetoADSLReduit() override;
    const int Voie;
};

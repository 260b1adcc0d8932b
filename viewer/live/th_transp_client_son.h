#pragma once
// The live sound receive thread of pane 0 to 15: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class TH_TranspClientSon : public ThreadVisu {
public:
    TH_TranspClientSon(bool createSuspended, int voie);
    ~TH_TranspClientSon() override;
    const int Voie;
};

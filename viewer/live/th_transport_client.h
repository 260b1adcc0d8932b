#pragma once
// The live stream thread of pane 0 to 16: for now it only waits for its end.
#include "viewer/live/thread_visu.h"

class TH_TransportClient : public ThreadVisu {
public:
    TH_TransportClient(bool createSuspended, int voie);
    ~TH_TransportClient() override;
    const int Voie;
};

#pragma once
// The live decode thread of pane 0 to 16: it waits, in steps of 100 ms, for the main window to
// release the decode threads, then, for now, only waits for its end.
#include "viewer/live/thread_visu.h"

class TH_TransportClient;

class TH_DecodeClient : public ThreadVisu {
public:
    static constexpr int64_t AttenteLiberationMs = 100;

    TH_DecodeClient(bool createSuspended, int voie);
    ~TH_DecodeClient() override;
    const int Voie;

    // The transport thread of the same pane, whose buffer this thread decodes.
    TH_TransportClient* Transport() const;

protected:
    void Execute() override;
};

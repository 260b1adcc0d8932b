#pragma once
// The preview display thread of the settings window. Painting the preview on the open page is
// not built yet: the thread runs its loop and ends on the stop byte.
#include <atomic>
#include <cstdint>

#include "platform/thread.h"

class TH_AffichageReglage final : public zr8::WorkerThread {
public:
    // Created running.
    TH_AffichageReglage();
    ~TH_AffichageReglage() override;

    std::atomic<int32_t> EtatAffichage{0};

protected:
    void Execute() override;
};

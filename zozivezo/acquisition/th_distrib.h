#pragma once
// The fan-out thread of a pipeline: every 120 ms it copies what the acquisition object of
// its slot received to the client, analysis and record copies, then empties the incoming buffer.
#include <atomic>
#include <cstdint>
#include <span>

#include "platform/thread.h"
#include "zozivezo/acquisition/moteur_acquisition.h"

class TH_RecupVideo;

constexpr int DelaiDemarrageDistribMs = 1500;
constexpr int PeriodeDistribMs = 120;
constexpr int32_t CompteurClientMax = 1000;

class TH_Distrib final : public zr8::WorkerThread {
public:
    // Starts at once unless createSuspended (then the owner calls Start()).
    TH_Distrib(bool createSuspended, bool modeReglage, int indexCamera);
    // Stops the loop and waits for it.
    ~TH_Distrib() override;

    const std::atomic<uint8_t> ModeReglage;
    const std::atomic<int32_t> IndexCamera;

protected:
    void Execute() override;
};

// One turn of the fan-out on an object, under its camera lock. simplifiees are the inputs of
// the simplified analysis (used outside settings mode only).
void TourDistribution(TH_RecupVideo& objet, bool modeReglage, std::span<std::atomic<EntreeAnaSimplifiee*>> simplifiees);

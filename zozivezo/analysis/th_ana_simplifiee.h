#pragma once
// The simplified H.264 analysis thread. In settings mode it takes its input itself from the
// extra acquisition object of the edited camera when that camera is an H.264 camera and the
// simplified analysis is wanted; the analysis of that input is not built yet.
#include <atomic>
#include <cstdint>

#include "platform/thread.h"
#include "zozivezo/acquisition/moteur_acquisition.h"

class TH_RecupVideo;

class Th_ana_simplifiee final : public zr8::WorkerThread {
public:
    // Created running, with its 2 MiB input buffer.
    Th_ana_simplifiee(bool modeReglage, int32_t idCamera, int32_t indexCamera);
    ~Th_ana_simplifiee() override;

    const std::atomic<uint8_t> ModeReglage;
    const std::atomic<int32_t> IndexCamera;
    // Camera number, input buffer and its length (the fan-out's view of this object).
    EntreeAnaSimplifiee Entree;

protected:
    void Execute() override;
};

// One intake of the settings mode: under the camera lock, appends the incoming buffer of
// `source` to the input while the total stays below 2 MiB (else empties the input), and
// empties the incoming buffer. Only for an H.264 source that wants the simplified analysis.
void PrendEntreeReglage(EntreeAnaSimplifiee& entree, TH_RecupVideo& source);

#pragma once
// The analysis thread of a pipeline. It owns the analysis copy of its acquisition object's
// stream (TamponAnalyse, which the fan-out fills). The decoding and detection are not built
// yet: the thread runs its loop and ends on the stop byte.
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/thread.h"

// Size of the analysis buffer in settings mode.
constexpr int32_t CapaciteAnalyseReglage = 2097152;

class TH_analyse final : public zr8::WorkerThread {
public:
    // Created running. Allocates the analysis buffer of the acquisition object of indexCamera
    // (2 MiB in settings mode, 4 x its buffer capacity otherwise); its lengths stay 0.
    TH_analyse(bool modeReglage, int32_t idCamera, int32_t indexCamera, int32_t indexCameraAnalyse);
    ~TH_analyse() override;

    const std::atomic<uint8_t> ModeReglage;
    const std::atomic<int32_t> NumeroCamera;
    const std::atomic<int32_t> IndexCamera;
    const std::atomic<int32_t> IndexCameraAnalyse;

    // Size of the first full-size motion-JPEG picture since the last reset, set by the MJPEG
    // decoder under the state lock; both above 0 once a size is known.
    std::atomic<int32_t> HauteurImageMjpeg{0};
    std::atomic<int32_t> LargeurImageMjpeg{0};

    // Reference picture of the abandoned-object detection (a BMP picture, length 0: none) and
    // the composite work picture of the same length, both loaded by ChargeImageReference.
    std::vector<uint8_t> ImageReference;
    int32_t TailleImageReference = 0;
    std::vector<uint8_t> ImageComposite;
    int32_t TailleImageComposite = 0;

    // Hand-over to the preview: a new picture for the display and for the analysis pages
    // (cleared by the settings window under the data lock when the preview changes camera).
    std::atomic<uint8_t> NouvelleImage{0};
    std::atomic<uint8_t> NouvelleImageAnalyse{0};
    std::atomic<int32_t> NombreBlobs{0};
    std::atomic<int32_t> LongueurImage{0};
    // Set by the settings window: the analysis closes its MPEG-4 or H.264 decoder and clears it.
    std::atomic<uint8_t> FermeDecodeur{0};
    // Set by ReinitialiseAnalyse: the next decoded picture is dropped.
    std::atomic<uint8_t> IgnoreImageSuivante{0};

protected:
    void Execute() override;
};

// Resets the analysis after a camera change: sizes cleared, hand-over bytes cleared, the next
// decoded picture dropped.
void ReinitialiseAnalyse(TH_analyse* analyse);

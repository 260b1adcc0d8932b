#pragma once
// Pane 0's side of the motion re-analysis, run by its playback channel after each picture: at
// most every 500 ms of the steady clock, the decoded picture is prepared as a 24-bit BMP, given
// to a detector channel of its own with 101 - the sensitivity and the threshold, the blobs
// outside the zone are dropped and the result is handed to the search dialog under the pane
// lock. Whenever the re-analysis does not apply to the picture the pane's blob count is 0.
#include <cstdint>
#include <memory>
#include <vector>

#include "libs/codec/photo_jpeg.h"
#include "platform/clock.h"

namespace zr8::motion {
class CanalDetection;
}

// The picture the channel just decoded: a JPEG picture (top-down RGB) or the codec layer's BMP.
struct ImageDecodee {
    const ImageRvb* rvb = nullptr;
    const uint8_t* bmp = nullptr;
    int32_t taille = 0; // bytes of bmp, header included
};

class EchantillonAnalyse {
public:
    static constexpr int64_t IntervalleMs = 500;

    explicit EchantillonAnalyse(zr8::Clock& horloge);
    ~EchantillonAnalyse();

    // After a picture of pane `voie` (imageUnique: the turn shows the single picture at the
    // position; modeDirectX: the panes are video panels).
    void ApresImage(int voie, bool imageUnique, bool modeDirectX, const ImageDecodee& image);

    int32_t Echantillons() const { return echantillons_; }

private:
    bool Prepare(const ImageDecodee& image);
    void Analyse();

    zr8::Clock& horloge_;
    int64_t dernier_ = 0;
    bool premier_ = true;
    std::vector<uint8_t> prepare_; // header and bits of the prepared picture
    int32_t hauteur_ = 0, largeur_ = 0;
    std::unique_ptr<zr8::motion::CanalDetection> canal_;
    int32_t echantillons_ = 0;
};

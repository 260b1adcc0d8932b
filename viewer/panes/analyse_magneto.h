#pragma once
// The values the motion re-analysis of a recording shares between the search dialog (main
// thread) and pane 0's playback channel and overlay threads: the mode, the sampling permission
// (cleared by the main window when it leaves the single pane, returns to live or runs a keypad
// command), the sensitivity, the threshold and the zone, published as one snapshot. Also the
// dialog's picture that the pane's pictures go to while the dialog shows its re-analysis tab.
#include <QImage>
#include <atomic>
#include <cstdint>
#include <functional>

// A rectangle of picture pixels, corners as drawn (x1, y1 first point; x2, y2 last point).
struct ZoneImage {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class EtatAnalyseMagneto {
public:
    std::atomic<uint8_t> ModeAnalyseMagneto{0};
    std::atomic<uint8_t> PermissionEchantillon{0};
    std::atomic<int32_t> SensibiliteAnalyse{50}; // 1..100
    std::atomic<int32_t> SeuilAnalyse{20};       // 1..250
    std::atomic<uint8_t> ZoneAnalyseDefinie{0};
    // The motion overlay mode turned on by a re-analysis, as if "Montrer les mvt" were chosen,
    // until another display choice is made.
    std::atomic<uint8_t> MarquesMouvement{0};
    // The search dialog is shown on its re-analysis tab during playback.
    std::atomic<uint8_t> RechercheDetectionVisible{0};

    // The zone as one snapshot; each corner is kept within -32768..32767.
    void FixeZone(const ZoneImage& zone);
    ZoneImage ZoneAnalyse() const;

    // Sampling is on: the mode and the permission.
    bool Echantillonne() const { return ModeAnalyseMagneto.load() != 0 && PermissionEchantillon.load() != 0; }

private:
    std::atomic<uint64_t> zone_{0};
};

EtatAnalyseMagneto& EtatAnalyse();

// The dialog's picture. The dialog plugs a function that queues the picture to its widget (any
// thread may call it); an empty function unplugs it. Pictures given while unplugged are dropped.
void BrancheImageRecherche(std::function<void(const QImage&)> remet);
void RemetImageRecherche(const QImage& image);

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
    // The preview is painted from the preview acquisition (written under the camera lock).
    std::atomic<uint8_t> AffichageActif{0};
    // Seconds without a new picture and bytes shown since the last reset.
    std::atomic<int32_t> SecondesSansImage{0};
    std::atomic<int64_t> CompteurDebit{0};

protected:
    void Execute() override;
};

// Restarts the display's count of seconds without a picture.
void RazChronoAffichage(TH_AffichageReglage* affichage);
// Clears the display's byte counter.
void RazCompteurDebit(TH_AffichageReglage* affichage);

#pragma once
// The settings window's side of the preview paint: the status screens on the open camera
// page, and the camera page's live picture, picture rate and thumbnail. Each drawing step runs
// under its own guard: an error abandons that step only.
#include <cstdint>

#include "zozivezo/analysis/th_affichage_reglage.h"

struct PausesDessin {
    int64_t ApresImageMs = 20;   // after a live picture is shown
    int64_t AvantVignetteMs = 10; // before the thumbnail is taken
};

class DessinFenetre final : public DessinApercu {
public:
    explicit DessinFenetre(PausesDessin pauses = {}) : pauses_(pauses) {}

    bool CirculationOuverte() override;
    void SansAffichage() override;
    void SansReponse() override;
    void Efface() override;
    void SansImage() override;
    void Dessine(const ImagesApercu& images) override;

private:
    PausesDessin pauses_;
};

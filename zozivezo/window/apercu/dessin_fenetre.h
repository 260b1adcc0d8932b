#pragma once
// The settings window's side of the preview paint: the status screens on the open camera
// page, the camera page's live picture, picture rate and thumbnail, and the analysis pages:
// motion, circulation, plates, objects and tracking. Each drawing step runs under its own
// guard: an error abandons that step only.
#include <cstdint>
#include <functional>

#include "zozivezo/analysis/th_affichage_reglage.h"

class ImagesDecodees;
class QWidget;
struct PausesDessin {
    int64_t ApresImageMs = 20;   // after a live picture is shown
    int64_t AvantVignetteMs = 10; // before the thumbnail is taken
};

class DessinFenetre final : public DessinApercu {
public:
    // bip: the system beep of a counted passage (QApplication::beep when empty).
    explicit DessinFenetre(PausesDessin pauses = {}, std::function<void()> bip = {});

    bool CirculationOuverte() override;
    void SansAffichage() override;
    void SansReponse() override;
    void Efface() override;
    void SansImage() override;
    void AnnonceSansImage(const std::string& libelle) override;
    void AnnonceRetour(const std::string& libelle) override;
    void Dessine(ImagesApercu& images) override;

private:
    void dessineMouvement(QWidget& page, const ImagesApercu& images, ImagesDecodees& decodees);
    void dessineTracking(QWidget& page, const ImagesApercu& images, ImagesDecodees& decodees);

    PausesDessin pauses_;
    std::function<void()> bip_;
};

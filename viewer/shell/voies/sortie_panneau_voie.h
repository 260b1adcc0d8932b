#pragma once
// The video panel of pane record 0..15 as its decode thread sees it: the panel of the pane's
// display slot, pictures pushed from the decode thread, the surfaces shown or hidden by a queued
// call, and the pane switch and sizing run on the main thread and waited for (at most
// AttenteMs, and never once the viewer is ending, so that a main thread stopping this thread
// does not wait for it).
#include <cstdint>
#include <functional>

#include "viewer/panes/panneau/sortie_panneau.h"

class SurfacesLecteur;
class TQJDirectX2;

class SortiePanneauVoie final : public SortiePanneau {
public:
    SortiePanneauVoie(int voie, SurfacesLecteur& surfaces) : voie_(voie), surfaces_(surfaces) {}

    bool SurPanneau() override;
    void Montre(bool panneau) override;
    void Pousse(const uint8_t* image, int32_t taille, uint64_t source) override;
    void Zoom(int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur) override;
    void BasculePanneau(int32_t codec) override;
    void RetourImage(int32_t codec) override;
    void Dimensionne() override;

    static constexpr int64_t AttenteMs = 1000;

private:
    // The slot 1..16 the pane shows on, 0 when none.
    int Emplacement() const;
    TQJDirectX2* PanneauCourant() const;
    void SurFilPrincipal(std::function<void()> appel);

    const int voie_;
    SurfacesLecteur& surfaces_;
};

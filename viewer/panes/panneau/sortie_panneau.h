#pragma once
// What the decode thread's panel route needs of a pane's video panel and of the main window's
// pane switch. The widget side runs every call that touches a widget on the main thread
// (queued); Pousse runs on the decode thread, as the panel's SetPointeur does.
#include <cstdint>

class SortiePanneau {
public:
    virtual ~SortiePanneau() = default;
    // The pane shows its panel (the panel's tag, set by the pane switch).
    virtual bool SurPanneau() = 0;
    // Queued: the panel shown and the image hidden, or the panel cleared and hidden and the
    // image shown (it then carries the placeholder).
    virtual void Montre(bool panneau) = 0;
    // A whole compressed picture for the panel, of camera `source` (source_voie.h; 0 none).
    virtual void Pousse(const uint8_t* image, int32_t taille, uint64_t source) = 0;
    // The part of the picture shown, in percent.
    virtual void Zoom(int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur) = 0;
    // The pane switch of the main window, run on the main thread and waited for: to the panel,
    // back to the image keeping the panel, and the pane sizing.
    virtual void BasculePanneau(int32_t codec) = 0;
    virtual void RetourImage(int32_t codec) = 0;
    virtual void Dimensionne() = 0;
};

#pragma once
// The two buffers a decode thread hands its decoded pictures over in. The overlay draws from a
// handed picture outside the pane lock, so a buffer the overlay holds, or one whose picture still
// waits for it, is never written; the next picture goes to the other one, a swap without a copy.
#include <array>
#include <cstdint>
#include <memory>

struct FicheVoie;

class TamponsRemise {
public:
    explicit TamponsRemise(int32_t taille) : taille_(taille) {}

    // Both buffers, when they are not there yet.
    void Alloue();
    // Under the pane lock: the buffer for the next handed picture, neither the one the overlay
    // draws from nor the one waiting for it; nullptr when both are taken (or none is allocated).
    uint8_t* Libre(const FicheVoie& f) const;
    // Frees the buffers but the one the overlay still draws from (`tenue`), kept for later.
    void Libere(const uint8_t* tenue);

private:
    int32_t taille_;
    std::array<std::unique_ptr<uint8_t[]>, 2> tampons_;
};

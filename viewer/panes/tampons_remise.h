#pragma once
// A pane's picture hand-off between the thread that decodes its pictures (the live decode thread
// or the playback channel, one at a time) and the one that shows them (the overlay; the thumbnail
// for pane 16). It owns two buffers, each free, waiting (handed over, not taken yet) or held (the
// reader draws from it outside any lock). The writer decodes only into a free buffer and hands it
// over; a picture still waiting is then dropped unseen and its buffer freed. The reader takes the
// waiting picture and holds it until it lets it go: a held buffer is never written, and a picture
// handed over meanwhile waits for the reader. So while the reader holds nothing, one buffer is
// always free. Every call takes the hand-off's own lock for a few moves of indices, never around
// another lock; a hand-over wakes the reader's thread.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "viewer/panes/origine_image.h"

namespace zr8 {
class WorkerThread;
}

class TamponsRemise {
public:
    static constexpr int32_t TailleTampon = 15728694; // the largest picture a pane is handed

    // A picture taken by the reader: its bytes stay as they are until it is let go.
    struct ImageRemise {
        const uint8_t* Octets = nullptr; // nullptr when no picture waited
        int32_t Taille = 0;
        OrigineImage Origine; // where a photo takes the picture again
    };

    TamponsRemise() = default;
    explicit TamponsRemise(int32_t taille) : taille_(taille) {}

    // The writer's side.
    // Both buffers, when they are not there yet.
    void Alloue();
    // The buffer for the next picture, neither waiting nor held; nullptr when both are taken (or
    // none is allocated).
    uint8_t* Libre() const;
    // Hands over the picture written into `tampon`, a buffer Libre gave; any other is ignored.
    // `origine` names the decoder it came from, for a photo at its own size.
    void Remet(uint8_t* tampon, int32_t taille, OrigineImage origine = {});
    // Drops the waiting picture and frees the buffers but the held one, kept for later.
    void Libere();

    // The reader's side.
    // Takes the waiting picture and holds it (a picture still held is let go first); its origin
    // goes to the reader, the hand-off keeps no copy.
    ImageRemise Tient();
    // Lets the held picture go: its buffer is free again.
    void Relache();
    // Drops the waiting picture unseen; true when one waited.
    bool Efface();
    // The thread a hand-over wakes; nullptr none. Once withdrawn, no wake reaches it.
    void Lecteur(zr8::WorkerThread* lecteur);

    // What the hand-off holds now.
    bool ImageVisuPrete() const;          // a picture waits for the reader
    bool Occupee() const;                 // a picture waits, or the reader still holds one
    const uint8_t* ImageVisu() const;     // the waiting picture; nullptr none
    int32_t TailleImageVisu() const;      // its length; 0 none
    const uint8_t* ImageVisuTenue() const; // the picture the reader holds; nullptr none

private:
    static constexpr int Aucun = -1;

    int Indice(const uint8_t* tampon) const;

    const int32_t taille_ = TailleTampon;
    mutable std::mutex verrou_;
    std::array<std::unique_ptr<uint8_t[]>, 2> tampons_;
    std::array<int32_t, 2> tailles_{};
    std::array<OrigineImage, 2> origines_{};
    int prete_ = Aucun;  // the waiting buffer
    int tenue_ = Aucun;  // the held buffer
    zr8::WorkerThread* lecteur_ = nullptr;
};

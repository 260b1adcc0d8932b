#pragma once
// The bounded buffer of one connection: units of stream (the Annex B output of one RTP packet,
// or one whole JPEG picture) queued by the session thread and taken by the reader. A unit that
// does not fit in what is left is dropped whole, so a slow reader never makes the buffer grow.
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

class FileUnites {
public:
    explicit FileUnites(std::size_t capacite = 4000000) : capacite_(capacite) {}

    void Vide();
    // False when the unit was dropped (no room).
    bool Ajoute(const uint8_t* octets, std::size_t n);
    // Copies whole units, oldest first, while they fit in `capacite`; the count of bytes copied.
    // A unit longer than `capacite` is dropped so that it cannot block the queue.
    int Lit(uint8_t* tampon, std::size_t capacite);

private:
    std::mutex mutex_;
    std::deque<std::vector<uint8_t>> unites_;
    std::size_t octets_ = 0;
    std::size_t capacite_;
};

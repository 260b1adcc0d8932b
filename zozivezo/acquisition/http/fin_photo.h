#pragma once
// Photo mode asks for the next snapshot as soon as the current picture has ended: the end
// marker FF D9 found anywhere in a read, also when it is split between two reads.
#include <cstdint>

class FinPhoto {
public:
    // True when the chunk holds (or completes) an end marker.
    bool Examine(const uint8_t* octets, int longueur);
    // Forgets the last byte of the previous read (new connection).
    void Reinitialise() { finSurFf_ = false; }

private:
    bool finSurFf_ = false; // the previous read ended with FF
};

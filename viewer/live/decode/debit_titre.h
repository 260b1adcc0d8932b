#pragma once
// The receive rate a pane's title bar shows: kilobytes (1,000 bytes) per second over the interval
// between two readings of the transport thread's byte count, so that each caption says what came
// since the one before.
#include <cstdint>
#include <optional>

class DebitTitre {
public:
    // A reading of `octets`, the byte count of transport `source`, at `maintenantMs` (a steady
    // clock): the rate since the previous reading of the same source, rounded; nullopt for a first
    // reading, after a change of source, or when no time passed or the count went back.
    std::optional<int32_t> Lit(const void* source, int64_t octets, int64_t maintenantMs);
    // True once a reading of a source was taken.
    bool Amorce() const { return source_ != nullptr; }
    // The next reading is a first one.
    void Oublie() { source_ = nullptr; }

private:
    const void* source_ = nullptr;
    int64_t octets_ = 0;
    int64_t instantMs_ = 0;
};
